// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A control, menu or item, given its name as its object name: that is how
// the window's parts are found, by tests and by screen-reader tools alike.
template <typename Object> Object *named(Object *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}
