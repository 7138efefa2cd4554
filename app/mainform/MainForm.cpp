#include "mainform/MainForm.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("MainForm");
    setWindowTitle("wykdesk");
    resize(1024, 700);
}
