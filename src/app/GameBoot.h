#pragma once
// The engine context of a run of the game, set up as a phone's launch: the data folder and the
// device file in it, the seed, the UTC clock, the web, the build list; then the boot from the
// start-up filter to the main menu.
//
//   GameBoot boot(options);
//   boot.BootToMainMenu();           // throws RunError when the start cannot go on
//   ... frames, fights ...
//   boot.Leave();                    // the application goes to the background, which saves

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/AppOptions.h"
#include "engine/scene/Runtime.h"

namespace duel {

// What stops a run before or while it runs; its text is the whole error line.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Log lines go to stderr, so that stdout carries the run's own lines alone (the log's lines carry
// the wall clock, which would make two runs differ).
void LogToStandardError();

class GameBoot {
public:
    // Throws RunError when the data folder or the device file cannot be made, and the build list's
    // errors (std::runtime_error) when the scene files are missing or broken.
    explicit GameBoot(const AppOptions& options);
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    engine::Runtime& runtime() { return *runtime_; }

    // Loads the start-up filter's scene and runs frames until the main menu is on screen. While the
    // filter waits for a geo-IP answer from the network the frames follow the wall clock, so that
    // its time-out (real time) and the boot limit (game time) measure the same thing; at any other
    // time frames run as fast as they can. Throws RunError when the filter stops the start or the
    // menu does not open within a minute of game time.
    void BootToMainMenu();
    void RunFrames(int frames);
    // The application going to the background: the game saves there.
    void Leave();
    // The error line of a failed exit save: the game retried during the run, and the last attempt
    // at the profile's file did not reach the disk.
    std::optional<std::string> ExitSaveError() const;

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace duel
