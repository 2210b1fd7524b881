#pragma once
// A content file that cannot be loaded: it names the file, the place inside it (a JSON pointer such
// as /children/3/components/Button/onClick) and what was wrong.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string pointer, std::string problem);

    // The file relative to the resource root, with its extension: "UI/Menu/BattleMenu.json".
    const std::string& file() const { return file_; }
    // Empty when the problem is the file as a whole.
    const std::string& pointer() const { return pointer_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string pointer_;
    std::string problem_;
};

}  // namespace engine
