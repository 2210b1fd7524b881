#include "engine/rt/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

// A default id names no thread, so Is() stays false until SetCurrent.
std::atomic<std::thread::id> g_mainThread{};

}  // namespace

void MainThread::SetCurrent() { g_mainThread.store(std::this_thread::get_id(), std::memory_order_release); }

bool MainThread::Is() { return g_mainThread.load(std::memory_order_acquire) == std::this_thread::get_id(); }

}  // namespace engine
