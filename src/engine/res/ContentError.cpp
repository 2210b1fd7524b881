#include "engine/res/ContentError.h"

#include <utility>

namespace engine {
namespace {

std::string Describe(const std::string& file, const std::string& pointer, const std::string& problem) {
    return pointer.empty() ? file + ": " + problem : file + ": " + pointer + ": " + problem;
}

}  // namespace

ContentError::ContentError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(Describe(file, pointer, problem)),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      problem_(std::move(problem)) {}

}  // namespace engine
