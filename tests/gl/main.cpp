#include <QGuiApplication>

#include <gmock/gmock.h>

/// The OpenGL driver keeps memory until the process ends, which the leak check would report.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
