// Saving the open model. Each of these returns whether the command that asked may go on.
#pragma once

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

// True once the file is written; otherwise the user has cancelled, or been told why not.
bool SaveModelFile(Workspace& work);
bool SaveModelFileAs(Workspace& work);

// Asks about a loaded model and saves it on Yes. False after Cancel, and after a Yes that wrote no file.
bool OfferToSave(Workspace& work, const QString& question = "Do you wish to save data first?");

// Asks about saving and about leaving, and keeps the list of recent files for the next run.
bool ConfirmQuit(Workspace& work);

}  // namespace tarvo
