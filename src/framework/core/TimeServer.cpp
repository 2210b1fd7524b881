/*
 * Passes each request straight to Utility and stores no time, so successive calls can give
 * different instants.
 */
#include "framework/core/TimeServer.h"

#include "framework/core/Utility.h"

namespace brume {

engine::DateTime TimeServer::CurrentDateTime() const { return Utility::GetCurrentTime(); }

}  // namespace brume
