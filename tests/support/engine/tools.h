// Independent programs that read what ours writes.
#pragma once

#include <QStringList>

namespace tarvo {

// What the program prints. The test fails if it does not succeed.
QString ToolOutput(const QString& program, const QStringList& arguments, const QString& workingFolder = {});

// What a Python `script` prints.
QString PythonOutput(const QString& script, const QStringList& arguments = {}, const QString& workingFolder = {});

// The lines that a Python `script` prints, in which `book` is the workbook as xlrd reads it and `s` its first sheet.
QStringList FromWorkbook(const QString& path, const QString& script);

}  // namespace tarvo
