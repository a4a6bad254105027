#pragma once

#include <QMainWindow>

// The program's one window.
class Brelune : public QMainWindow {
    Q_OBJECT

public:
    explicit Brelune(QWidget *parent = nullptr);

    // Layout lengths are given in twips (1/1440 inch); these convert them to
    // pixels at the screen's logical resolution.
    int TwipsX(int twips) const;
    int TwipsY(int twips) const;

private:
    void BuildLayout();
};
