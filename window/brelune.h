// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs.h"
#include "exercise_state.h"
#include "random_source.h"
#include "settings_panel.h"
#include "wall_clock.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Announcer;
class ClientArea;
class GraphicalButton;
class OptionGroup;
class PictureBox;
struct Layout;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPixmap;
class QPushButton;
class QRadioButton;
class QTimer;
class ReadOnlyBox;
class ResultBox;

// The program's one window: the controls of the drill, the exercise they
// show, and the handlers that drive the exercise rules. Its member functions
// are spread over files by concern: the layout, the controller, the settings
// panel, the graph, the menus, the pictures and what screen readers say.
// Every control carries its name as its object name.
class Brelune : public QMainWindow {
    Q_OBJECT

public:
    // The window draws its questions from random, times the exercise by
    // clock and asks and tells through dialogs; all three must outlive it.
    Brelune(RandomSource &random, const WallClock &clock, Dialogs &dialogs,
            QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window's tests look inside through this.
    friend struct BreluneProbe;

    // brelune_layout.cpp
    // The layout's rows name the members that hold their controls.
    friend Layout WindowLayout();
    void BuildLayout();
    static QColor ResultsBand();
    std::vector<QWidget *> TabOrder() const;

    void ConnectHandlers();

    // brelune_menus.cpp
    void BuildMenus();
    void Saisie_nomClick();
    void quitterClick();
    void aideClick();
    void aboutClick();

    // brelune_controller.cpp
    void Load();
    void ApplySettings();
    void ShowCells();
    // How a screen reader names a cell that shows the given number of dots.
    static QString DotsName(int dots);
    QString QuestionName() const;
    void NewQuestion();
    void CheckAnswer();
    void FocusLowestAnswer();
    void Command1Click();
    void Command2Click(int index);
    void Command5Click();
    void Command6Click();
    void Command7Click();
    void Timer1Timer();
    void SwitchOnTimer1();

    // brelune_settings.cpp
    void Command3Click();
    void Command4Click();
    void Option1Click(int index);
    using BoundRule = void (*)(ExerciseState &, std::string_view, SettingsPanelView &);
    void EnterBound(BoundRule rule, const QString &typed, int ExerciseState::*bound,
                    ReadOnlyBox *box);
    void ShowMessages(std::vector<SettingsMessage> messages, const std::function<void()> &then);
    void AnnounceRange(const QLineEdit *box);

    // brelune_graph.cpp
    void PlotAnswer();
    void ClearGraph();

    // brelune_pictures.cpp
    // The picture of the named file, decoded for the cell that shows it; the
    // built-in copy when the file cannot be shown.
    QPixmap LoadPicture(const std::string &file, const QLabel &cell);

    // A number as the window writes it, with the user's decimal separator.
    QString Number(double value) const;

    RandomSource &random;
    const WallClock &clock;
    Dialogs &dialogs;
    const char decimalSeparator;
    const char timeSeparator;
    ExerciseState state;
    // The range whose marks the graph shows, if any.
    std::optional<std::pair<int, int>> graphMarks;
    // Picture files already reported as unreadable, by full path, so each is
    // reported once.
    std::set<QString> unreadablePictures;

    ClientArea *client = nullptr;
    GraphicalButton *Command1 = nullptr;
    // The answer grid: four rows of ten, more than the largest total needs.
    static constexpr int AnswerButtonCount = 40;
    std::array<QPushButton *, AnswerButtonCount> Command2 {};
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    GraphicalButton *Command5 = nullptr;
    GraphicalButton *Command6 = nullptr;
    GraphicalButton *Command7 = nullptr;
    ReadOnlyBox *Text1 = nullptr;
    ReadOnlyBox *Text2 = nullptr;
    ResultBox *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    ReadOnlyBox *Text5 = nullptr;
    ResultBox *Text6 = nullptr;
    ResultBox *Text7 = nullptr;
    ResultBox *Text8 = nullptr;
    std::array<QLabel *, 2> Label1 {};
    std::array<QLabel *, 2> Label2 {};
    QLabel *Label3 = nullptr;
    std::array<QLabel *, 4> Label4 {};
    QLabel *Label5 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    std::array<QRadioButton *, LargestCellCount> Option1 {};
    // Holds the options as one group, named for screen readers.
    OptionGroup *Option1Group = nullptr;
    std::array<QLabel *, LargestCellCount> Image1 {};
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    PictureBox *Picture3 = nullptr;
    QTimer *Timer1 = nullptr;

    // Tells screen readers what the pictures and the corrections show.
    Announcer *announcer = nullptr;

    QMenu *Menu = nullptr;
    QAction *Saisie_nom = nullptr;
    QAction *quitter = nullptr;
    QMenu *Help = nullptr;
    QAction *aide = nullptr;
    QAction *about = nullptr;
};
