// Kantenfuchs: enumerates the Euler and Hamilton walks of a small graph in one window.
#include <QApplication>

#include "main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kantenfuchs::TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
