#include <QGuiApplication>
#include <QLocale>

#include <gmock/gmock.h>

#include "platform/engine/text/MissingContent.h"
#include "platform/engine/ui/GameWindow.h"

namespace {

/// Fails the running test on a warning from QML, and on a missing text or icon.
void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromQml = message.contains(".qml") || QLatin1String(context.file).endsWith(QLatin1String(".qml"));
    const bool missingContent = qstrcmp(context.category, zovu::engine::kMissingContentCategory) == 0;
    if (type != QtDebugMsg && (fromQml || missingContent)) {
        ADD_FAILURE() << qUtf8Printable(message);
    } else if (!message.startsWith("This plugin does not support")) {
        fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Only screenshots need a display and the real renderer.
    if (qEnvironmentVariableIsEmpty("ZOVU_SCREENSHOTS")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    zovu::engine::GameWindow::ConfigurePlatform();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qInstallMessageHandler(HandleQtMessage);
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
