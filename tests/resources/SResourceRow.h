#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One text resource the editor reads, as the resource check lists it: its
// type, its id and what it must hold.
//
// - "VSTR", "VMNU", "VALR": a text, a menu script or an alert script by text
//   id (kind digit, list id and entry, see
//   Vostrane/Core/resources/ResourceStrings.h);
// - "DLOG": a dialog by resource id; fItems gives the kind of each item, one
//   letter per item from item 1 on (b push button, c check box, r radio
//   button, s static text, e edit text, i icon, p picture, u user item),
//   fDefault and fCancel the default and cancel buttons (0: none).
struct SResourceRow
{
    const char* fType = "";
    long fId = 0;
    const char* fItems = nullptr;
    NSVostrane::s16 fDefault = 0;
    NSVostrane::s16 fCancel = 0;

    static SResourceRow Text(long id) { return {"VSTR", id}; }
    static SResourceRow Menu(long id) { return {"VMNU", id}; }
    static SResourceRow Alert(long id) { return {"VALR", id}; }
    static SResourceRow Dialog(long id, const char* items, NSVostrane::s16 defaultItem,
                               NSVostrane::s16 cancelItem)
    {
        return {"DLOG", id, items, defaultItem, cancelItem};
    }
};
