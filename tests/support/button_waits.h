#pragma once

// Waiting for what a key pressed, for the in-process Qt tests. A key that presses a button (an
// access key) may hold it down a moment before the click lands, as Qt presses a button for its
// shortcut; a test that checks that a key pressed nothing waits for the buttons to be up again,
// which holds at once where the press is immediate, rather than for a fixed time.

namespace sumora::tests {

// Delivers the events already posted, then waits until no button of the application is held
// down; false when one still is after `timeoutMs`.
[[nodiscard]] bool waitForButtonsUp(int timeoutMs = 5000);

}  // namespace sumora::tests
