#pragma once

#include <QString>

// How Qt Quick draws the app's windows. Without a GPU, Qt's default OpenGL is Mesa's software
// rasterizer (llvmpipe): each frame redraws the whole window on the CPU, and LLVM alone keeps
// about 55 MB resident. Qt Quick's own software renderer redraws only what changed (a typed key
// redraws the search field and the results, not the window) and loads no LLVM. So without a GPU
// the app draws with it; with one, or when the user has chosen a backend, Qt's default stays.
namespace Renderer {

struct Facts {
  // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set: the user's choice holds.
  bool backendChosen = false;
  // LIBGL_ALWAYS_SOFTWARE asks Mesa for its software rasterizer.
  bool softwareOpenGl = false;
  // A GPU the system can render with (on Linux a render node, /dev/dri/renderD*).
  bool gpuFound = true;
};

// True when the app's windows are best drawn by Qt Quick's software renderer.
bool drawInSoftware(const Facts& facts);

// The facts of this process: its environment and the render nodes in driFolder (Linux only;
// elsewhere a GPU is taken as found).
Facts factsOfThisMachine(const QString& driFolder = QStringLiteral("/dev/dri"));

// Makes the choice for this process, before any window exists, and logs it under tarvik.startup.
void choose();

}  // namespace Renderer
