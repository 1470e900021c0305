// The whole toolkit in one include, for screens (docs/gui.md tells how to use it).
#pragma once

#include "screens/gui/controls/gui_button.h"
#include "screens/gui/controls/gui_picture.h"
#include "screens/gui/controls/gui_shortcut.h"
#include "screens/gui/controls/gui_title_bar.h"
#include "screens/gui/gui_component.h"
#include "screens/gui/gui_core.h"
#include "screens/gui/gui_drag.h"
#include "screens/gui/gui_host.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_list.h"
#include "screens/gui/windows/gui_allegro_dialogs.h"
#include "screens/gui/windows/gui_dialog.h"
#include "screens/gui/windows/gui_message_box.h"
#include "screens/gui/windows/gui_progress_box.h"
#include "screens/gui/windows/gui_tooltip.h"
#include "screens/gui/windows/gui_window.h"
