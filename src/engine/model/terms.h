// The words for the model's quantities, as headings and messages use them.
#pragma once

#include <QString>

namespace tarvo {

inline const QString TermImage = QStringLiteral("Image");
inline const QString TermCurve = QStringLiteral("Curve");
inline const QString TermDraw = QStringLiteral("Draw ");  // As wide as the others.
inline const QString TermFloat = QStringLiteral("Float");
inline const QString TermPCS = QStringLiteral("PCS");
inline const QString TermPCSDots = QStringLiteral("P.C.S.");
inline const QString TermImageLc = QStringLiteral("image");
inline const QString TermCurveLc = QStringLiteral("curve");
inline const QString TermDrawLc = QStringLiteral("draw");
inline const QString TermFloatLc = QStringLiteral("float");

}  // namespace tarvo
