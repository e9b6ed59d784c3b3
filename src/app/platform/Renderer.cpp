/*
 * Decides once, at startup, whether Qt Quick should draw in software. Reading the machine is kept
 * apart from the rule itself, so drawInSoftware depends on nothing but the facts passed to it.
 */
#include "app/platform/Renderer.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <utility>

#include "app/platform/Logging.h"

namespace Renderer {

bool drawInSoftware(const Facts& facts) {
  // Tested first, so a chosen backend holds even on a machine without a GPU.
  if (facts.backendChosen) return false;
  return facts.softwareOpenGl || !facts.gpuFound;
}

Facts factsOfThisMachine(const QString& driFolder) {
  Facts facts;
  facts.backendChosen =
      qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
  const QString softwareGl = qEnvironmentVariable("LIBGL_ALWAYS_SOFTWARE");
  // Unset, empty, "0" and "false" in any case all mean off; another value, such as "1", means on.
  facts.softwareOpenGl = !softwareGl.isEmpty() && softwareGl != QLatin1String("0") &&
                         softwareGl.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
#if defined(Q_OS_LINUX)
  // Render nodes are device files: System lists them.
  facts.gpuFound = !QDir(driFolder)
                        .entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files)
                        .isEmpty();
#else
  Q_UNUSED(driFolder)
#endif
  return facts;
}

void choose() {
  // Once per process: Qt refuses a second choice once a window has been drawn.
  static bool chosen = false;
  // The flag is set before the decision, so later calls return here even when the first one kept
  // Qt's default.
  if (std::exchange(chosen, true)) return;
  if (!drawInSoftware(factsOfThisMachine())) return;
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  qCInfo(lcStartup) << "no GPU: drawing with the software renderer";
}

}  // namespace Renderer
