#pragma once

// frmSumora with no display: the form on a recording window and program, loaded and shown as the
// toolkit starts it, with nothing recorded yet.

#include "tests/support/recording_application.h"
#include "tests/support/recording_window.h"
#include "ui/main_window/frm_sumora.h"

namespace sumora::tests {

struct RecordedMainWindow {
    RecordingApplication application;
    main_window::FrmSumora form{application};
    RecordingWindow window{form};

    RecordedMainWindow() {
        form.bind(window);
        form.load();
        window.setVisible(true);
        window.calls.clear();
    }
};

}  // namespace sumora::tests
