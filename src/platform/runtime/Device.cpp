/*
 * Holds one process-wide set of device facts; setting replaces it whole, and references from
 * facts() see the change.
 */
#include "platform/runtime/Device.h"

namespace runtime {

namespace {
DeviceFacts& stored() {
    static DeviceFacts facts;
    return facts;
}
}  // namespace

const DeviceFacts& Device::facts() {
    return stored();
}

void Device::setFacts(DeviceFacts facts) {
    stored() = std::move(facts);
}

}  // namespace runtime
