// The application object: runs the converter dialog modally; the program ends when it closes.
#pragma once

#include <QApplication>

namespace flonix {

class CConverterApp : public QApplication {
    Q_OBJECT

public:
    CConverterApp(int& argc, char** argv);

    // Runs the converter dialog until it closes, whichever way. Returns false: there is
    // nothing left to run once the dialog has gone.
    bool InitInstance();
};

}  // namespace flonix
