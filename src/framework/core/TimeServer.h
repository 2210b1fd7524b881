#pragma once
// The time source every day change, countdown and timed reward reads. It has no server and no
// offset: the device's UTC clock is the only clock, read at the moment of each call. The game scene
// carries one, which registers itself when created.
//
//   engine::DateTime now = brume::TimeServer::I()->CurrentDateTime();

#include "engine/rt/DateTime.h"
#include "framework/core/ManualSingletonMono.h"

namespace brume {

class TimeServer : public ManualSingletonMono<TimeServer> {
public:
    // The device clock's current instant in UTC (the same as Utility::GetCurrentTime).
    engine::DateTime CurrentDateTime() const;
    // The time is always taken as valid.
    bool IsServerTime() const { return true; }
};

}  // namespace brume
