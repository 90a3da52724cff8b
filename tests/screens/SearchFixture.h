#pragma once
// A vocabulary that fills the word table: the built-in words, then 30 custom
// lists of long entries until no slot is left.

#include "store/Preferences.h"
#include "store/Words.h"

namespace SearchFixture {

inline void FillWordTable() {
    const int lists = Preferences::MaxCustomLists;
    const int perList = (Words::MaxWord + 1 - Words::nFixedWords) / lists + 1;
    for (int k = 0; k < lists; ++k) {
        Preferences::CustomListNames[k] =
            QStringLiteral("Long custom list number %1").arg(k, 2, 10, QLatin1Char('0'));
        for (int e = 0; e < perList && e <= Preferences::MaxCustomEntry; ++e)
            Preferences::CustomListStrs[k][e] =
                QStringLiteral("the very big yellow house number %1,adj.,la grandísima casa "
                               "amarilla número %1,/a,N")
                    .arg(k * 1000 + e, 5, 10, QLatin1Char('0'));
    }
    Preferences::nCustomLists = lists;
    Words::InitCustom();
}

}  // namespace SearchFixture
