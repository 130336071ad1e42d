// Independent programs that read what ours writes.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace tarvo {

// What a program finds on a fresh machine where nobody has logged in to a desktop: the caller's PATH, and a home and a
// runtime folder of its own, made in `folder`; no display, session bus or settings of the caller's. The sanitizers'
// settings pass on, which are the build's under test and not the machine's.
QProcessEnvironment FreshEnvironment(const QString& folder);

// What the program prints. The test fails if it does not succeed.
QString ToolOutput(const QString& program, const QStringList& arguments, const QString& workingFolder = {});

// What a Python `script` prints.
QString PythonOutput(const QString& script, const QStringList& arguments = {}, const QString& workingFolder = {});

// The lines that a Python `script` prints, in which `book` is the workbook as xlrd reads it and `s` its first sheet.
QStringList FromWorkbook(const QString& path, const QString& script);

}  // namespace tarvo
