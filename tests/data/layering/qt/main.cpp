// The program's main may include the shell and Qt.
#include <QApplication>
#include "qt/binding.h"
#include "shell/program.h"
