#pragma once

// How to use
// ----------
// Every kind of settings row a study form can show, one table entry each: its label, its
// control's name, how the control is made and how it is bound to the study. A description
// names a row by its kind, renaming its control where its form does:
//
//     SettingRowKinds::Row(SettingKind::TransitOrb)                  // "Transit Orb", "TransitOrbNumericTextBox"
//     SettingRowKinds::Row(SettingKind::AspectOrb, "PatternOrbNumericTextBox")
//
// The form makes each row's input with Create when it is built, keeps it, and binds it with
// Bind each time it shows a study. A row of a kind's own (an orb, the natal record) binds
// only to a study whose view model has it.

#include <span>
#include <vector>

#include <QString>

#include "Views/Forms/StudyFormDescription.h"

class QWidget;

namespace orbalt {

class FormBinder;

struct SettingRowKind {
    SettingKind Kind;
    const char* Label;
    const char* ControlName;
    QWidget* (*Create)();
    void (*Bind)(QWidget* input, FormBinder& bind);
};

class SettingRowKinds {
public:
    SettingRowKinds() = delete;

    static std::span<const SettingRowKind> All();
    static const SettingRowKind& Of(SettingKind kind);
    // The row of a kind with its label and its control's name (or the name given).
    static SettingRow Row(SettingKind kind, const QString& controlName = QString());
    // "Location" to "End Date", with or without "Ref. Plane": the ephemeris settings (the
    // rows of a tabbed form's "Ephemeris" tab).
    static std::vector<SettingRow> EphemerisRows(bool withReferencePlane = true);
    // "Study Name" and the ephemeris settings: the rows a plain form starts with.
    static std::vector<SettingRow> StandardRows(bool withReferencePlane = true);

    // The input of a row, named after the row's control (and with that automation id).
    static QWidget* Create(const SettingRow& row);
    static void Bind(const SettingRow& row, QWidget* input, FormBinder& bind);
};

}  // namespace orbalt
