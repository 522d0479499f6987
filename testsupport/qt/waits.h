// How long the widget tests wait for the window system: a window to be shown or become active,
// a state to change. Far more than a loaded machine needs (Qt's own default is 5 s), so that
// only a window that never comes fails.
#pragma once

namespace test_support {

inline constexpr int kWindowWaitMs = 60000;

}  // namespace test_support
