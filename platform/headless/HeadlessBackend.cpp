/*
 * Present adds one fixed frame to the virtual clock and sleeps that long only while HTTP requests
 * are in flight.
 */
#include "platform/headless/HeadlessBackend.h"

#include <chrono>
#include <thread>

#include "platform/services/Http.h"

namespace platform {

void HeadlessBackend::Present() {
    real_ += frameTime_;
    if (Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::duration<float>(frameTime_));
}

}  // namespace platform
