#include "brelune.h"

Brelune::Brelune(QWidget *parent) : QMainWindow(parent)
{
    BuildLayout();
}
