// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A centred text box that shows a value the pupil cannot type into, such as
// a score or the clock. Reached with the keyboard, it leaves its text
// unselected; screen readers read its text whole, in words where its figures
// would be misread, and do not take a change of the text for the pupil's
// typing.
class ReadOnlyBox : public QLineEdit {
    Q_OBJECT

public:
    ReadOnlyBox(const QString &text, QWidget *parent);

    // How screen readers are told the text, when it is not as shown: the
    // function gives the words for the text.
    using Reading = QString (*)(const QString &);
    void SetReading(Reading words) { reading = words; }
    QString Spoken() const { return reading ? reading(text()) : text(); }

    // Where the text's baseline starts, centred in the box.
    QPointF TextPosition() const;

    // The colour behind the text, which the box paints itself: a palette
    // changed at every answer would be a new palette each time for the
    // style, which keeps what it draws for each palette it sees. Until the
    // program sets one, and after it is set invalid, the box takes the
    // desktop's colours, as they are when it paints. A background the
    // program sets gets black or white text, whichever reads on it.
    QColor Background() const;
    void SetBackground(const QColor &colour);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect TextArea() const;
    void SetTextColour(const QColor &colour);

    QColor background;
    // The text colour the box holds in its palette, invalid for the
    // desktop's.
    QColor textColour;
    Reading reading = nullptr;
};
