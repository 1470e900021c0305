// The information dialog (the panel's information button and Ctrl+P): the
// group's and the current level's texts and play values in one Allegro
// dialog, checked and stored by the model's level_info_edit.
#pragma once

#include "ground/errors/result.h"

struct CsetScreen;

// Runs the dialog until its values are valid or it is cancelled; a failed
// store (out of memory) is reported with ReportEditorError. Always 0.
ResultCode RunInformationDialog(CsetScreen& screen);
