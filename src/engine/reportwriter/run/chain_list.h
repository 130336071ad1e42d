// The chains of a request row: names of up to 16 characters, separated by commas.
#pragma once

#include <QStringList>
#include <expected>
#include <optional>

namespace tarvo {

// No names, for "*" or an empty list, means all chains. Nothing when a name is too long. No name is empty: of two
// commas in a row the second begins the next name.
std::optional<QStringList> ParseChainList(const QString& list);

// Refused, with the message for the user, when a name has a comma in it.
std::expected<QString, QString> ChainListText(const QStringList& names);

}  // namespace tarvo
