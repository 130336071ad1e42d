#include "desktop/mainwindow/installation_commands.h"

#include "desktop/platform/windows/prompts.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/forecast_file.h"
#include "engine/model/header_file.h"

namespace tarvo {
namespace {

std::optional<QString> AskHeaderFile(const QString& folder) {
  return AskOpenFile({.filter = "System Files (*.sys)|*.sys| All files (*.*)|*.*", .folder = folder});
}

// A file that cannot be read is no better than a missing one. Why it could not, unless it was read: after a
// blank line, for the message that asks for another, unless it is simply not there.
std::optional<QString> TryHeaderFile(Workspace& work, const QString& path) {
  try {
    work.System() = ReadInstallation(path, work.User());
  } catch (const Failure& failure) {
    return failure.Number() == ErrorNumber::FileNotFound ? QString() : "\n\n" + QString(failure.what());
  }
  work.ShowDefaults();
  return {};
}

// What is refused is refused before the user is asked.
void SaveHeaderInfo(Workspace& work, const HeaderPage& header) {
  if (!work.CheckLast()) return;
  Installation saved = work.System();
  const QStringList blanked = AdoptDefaults(saved, work.Data().ModelHdr);
  if (!header.TypedMultiplier()) saved.SysHeader.PCEOver65 = 1;
  if (const auto checked = CheckHeaderFile(saved); !checked) return ShowMessage(checked.error());
  if (!AskYesNo("Are you sure?", "Save " + saved.SysFilePath)) return;
  if (const auto written = WriteHeaderFile(saved); !written) return ShowMessage(written.error());
  work.System() = std::move(saved);
  for (const QString& note : blanked) ShowMessage(note);
}

void ReadAlternate(Workspace& work) {
  if (!work.CheckLast()) return;
  const auto path = AskHeaderFile(work.System().SysDir());
  if (!path) return;
  const auto read = ReadAlternateHeaderFile(work.System(), *path, work.Data());
  if (!read) return ShowMessage(read.error());
  for (const QString& warning : *read) ShowMessage(warning);
  if (!work.ModelLoaded()) return work.ShowDefaults();
  // One field on the project page stands for both copies of this.
  work.Data().ModelHdr.PriceAdjust = work.System().SysHeader.PriceAdjust;
  work.HeaderChanged();
}

void SaveForecasts(Workspace& work) {
  if (!work.CheckLast() || !AskYesNo(SaveForecastsQuestion(work.System()), "Save forecast File")) return;
  Installation& system = work.System();
  WriteForecasts(system.ForecastFilePath(), system.ForecastStrategies);
  if (system.UnreadForecasts.path == system.ForecastFilePath()) system.UnreadForecasts = {};  // It holds them all.
  ShowMessage(ShortText(system.ForecastStrategies.size()) + " written to " + system.ForecastFilePath());
}

}  // namespace

bool LoadInstallation(Workspace& work, const QString& folder) {
  const QString path = AsFolder(folder) + kHeaderFileName;
  const auto unread = TryHeaderFile(work, path);
  if (!unread) return true;
  ShowMessage("Could not find " + path + "   Please locate the tarvo.sys file" + *unread);
  const auto located = AskHeaderFile(folder);
  const std::optional<QString> locatedUnread = located ? TryHeaderFile(work, *located) : QString();
  if (!locatedUnread) return true;
  ShowMessage(" Unable to locate tarvo.sys file.  Exiting program." + *locatedUnread);
  return false;
}

void BindInstallationCommands(Workspace& work, const HeaderPage& header) {
  work.Bind("mnuFSysSave", [&work, &header] { SaveHeaderInfo(work, header); });
  work.Bind(
      "mnuFReadAltSysFile", [&work] { ReadAlternate(work); }, " load form error - Error # ");
  work.Bind("mnuFSavFcst", [&work] { SaveForecasts(work); });
}

}  // namespace tarvo
