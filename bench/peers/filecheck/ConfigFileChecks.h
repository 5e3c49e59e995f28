#pragma once

#include <QString>

// Checks of the files the program keeps in its configuration folder, by the
// program's own readers and by the exact layout its writers produce: a file
// that a killed or racing writer left half-written fails here even where the
// program's tolerant reader would quietly load less.
struct TFileCheck
{
    enum TResult
    {
        fcMissing,
        fcOk,
        fcBroken
    };
    TResult Result = fcMissing;
    QString Detail; // why it is broken, or what it holds

    static TFileCheck Missing() { return {}; }
    static TFileCheck Ok(const QString &detail = QString()) { return {fcOk, detail}; }
    static TFileCheck Broken(const QString &reason) { return {fcBroken, reason}; }
};

// The options file: loads without an error and holds every key that a save
// of the options writes.
TFileCheck CheckOptionsFile(const QString &path);

// The preset file: every line "name;seconds" ended by CR LF, and the preset
// list loads every line.
TFileCheck CheckPresetFile(const QString &path);

// The resume file: the six tagged lines W, M, T, O, S, V in that order, each
// ended by CR LF. Detail: "W=<state letter> S=<seconds>".
TFileCheck CheckResumeFile(const QString &path);

// The form-state file: a well-formed INI file whose section MainFormState
// holds integers for Left and Top and 0 or 1 for Maximized and Saved.
TFileCheck CheckFormStateFile(const QString &path);

// Writes an options file holding every option at its default, then the
// given "Key=Value" texts into the section VaziVazor. False with the reason
// when it cannot.
bool WriteSeedOptionsFile(const QString &path, const QStringList &assignments, QString &error);
