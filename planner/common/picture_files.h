#pragma once

#include <QString>

// Pictures the planner's windows take for appointments and resources.

// The filter of the file dialogs that choose a picture or document.
[[nodiscard]] QString PictureFileFilter();
