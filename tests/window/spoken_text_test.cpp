// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers are told of the result boxes' texts: figures in words
// where a French voice misreads the symbols between them, other texts as
// they are; and of any other text: no symbol a French voice says as a word.

#include "spoken_text.h"

#include <QTest>

class SpokenTextTest : public QObject {
    Q_OBJECT

private slots:
    // The clock in hours, minutes and seconds, the parts that are zero left
    // out, 0 and 1 in the singular, whatever the separator.
    void clock_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        QTest::newRow("start") << "00:00:00"
                               << "0 seconde";
        QTest::newRow("one second") << "00:00:01"
                                    << "1 seconde";
        QTest::newRow("seconds") << "00:00:41"
                                 << "41 secondes";
        QTest::newRow("one minute") << "00:01:00"
                                    << "1 minute";
        QTest::newRow("minutes and seconds") << "00:02:05"
                                             << "2 minutes 5 secondes";
        QTest::newRow("hours") << "02:00:01"
                               << "2 heures 1 seconde";
        QTest::newRow("time of day, Finnish") << "19.05.32"
                                              << "19 heures 5 minutes 32 secondes";
        QTest::newRow("before the first tick") << "Chrono"
                                               << "Chrono";
    }

    void clock()
    {
        QFETCH(QString, shown);
        QFETCH(QString, told);
        QCOMPARE(SpokenClock(shown), told);
    }

    // The score, the success and the rate, as the core writes them.
    void results_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        QTest::newRow("score") << "score"
                               << " 1/ 2"
                               << "1 sur 2";
        QTest::newRow("score in tens") << "score"
                                       << " 12/ 20"
                                       << "12 sur 20";
        QTest::newRow("score at the start") << "score"
                                            << "0"
                                            << "0";
        QTest::newRow("success") << "success"
                                 << " 66%"
                                 << "66 pour cent";
        QTest::newRow("success at the start") << "success"
                                              << "0"
                                              << "0";
        QTest::newRow("rate with a comma") << "rate"
                                           << "1,4"
                                           << "1 virgule 4";
        QTest::newRow("rate with a point") << "rate"
                                           << "12.5"
                                           << "12 virgule 5";
        QTest::newRow("whole rate") << "rate"
                                    << "3"
                                    << "3";
    }

    void results()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        const auto reading = kind == QLatin1String("score") ? SpokenScore
            : kind == QLatin1String("success")              ? SpokenSuccess
                                                            : SpokenRate;
        QCOMPARE(reading(shown), told);
    }

    // Colons, slashes, ellipses, addresses and runs of blanks, as the
    // window's and its dialogs' texts hold them.
    void text_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        const std::pair<const char *, const char *> rows[] = {
            { "Nombre de cases:", "Nombre de cases" },
            { "Tapez votre nom:", "Tapez votre nom" },
            { "Brelune CP: saisie du nom du joueur", "Brelune CP, saisie du nom du joueur" },
            { "Réponses justes/Nombre d'essais.", "Réponses justes sur Nombre d'essais." },
            { "Erreur !  recompte...", "Erreur ! recompte" },
            { "A propos de Brelune CP 3.0", "A propos de Brelune CP 3 point 0" },
            { "Licence:      logiciel libre, GNU GPL version 3 ou ultérieure",
              "Licence, logiciel libre, GNU GPL version 3 ou ultérieure" },
            { "Mises à jour sur Internet:\n\thttps://brelune.example.org/",
              "Mises à jour sur Internet\nbrelune point example point org" },
            { "Contact:      contact@brelune.example.org",
              "Contact, contact arobase brelune point example point org" },
            { "Nombre trop grand, 36 est le maximum.     Correction automatique.",
              "Nombre trop grand, 36 est le maximum. Correction automatique." },
            { " 66%", "66 pour cent" },
            { "Bravo ! Suite", "Bravo ! Suite" },
            { "", "" },
        };
        for (const auto &[shown, told] : rows)
            QTest::newRow(shown) << QString::fromUtf8(shown) << QString::fromUtf8(told);
    }

    void text()
    {
        QFETCH(QString, shown);
        QFETCH(QString, told);
        QCOMPARE(SpokenText(shown), told);
    }
};

QTEST_MAIN(SpokenTextTest)
#include "spoken_text_test.moc"
