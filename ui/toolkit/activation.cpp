/*
 * Chooses where focus goes on activation; `available` is asked only when a last control exists.
 */
#include "ui/toolkit/activation.h"

namespace sumora::toolkit {

ActivationFocus activationFocus(std::optional<ControlId> last, const Available& available) {
    if (!last) {
        return ActivationFocus::FirstPlace;
    }
    return available(*last) ? ActivationFocus::Restore : ActivationFocus::TabOn;
}

}  // namespace sumora::toolkit
