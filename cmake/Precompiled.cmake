# Precompiled headers: the Qt and standard headers that most files read are parsed once per target
# instead of once per file (a third to two thirds of each file's compile time). On in every build of the
# project, so a file builds the same way everywhere; LUMRIK_PCH=OFF builds each file from its own
# includes alone, which is how to check that a file names everything it uses.
option(LUMRIK_PCH "Precompile the common Qt and standard headers" ON)

set(LUMRIK_PCH_CORE
    <algorithm> <cmath> <functional> <memory> <optional> <vector>
    <QByteArray> <QColor> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QImage>
    <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLocale> <QObject> <QPainter> <QPainterPath>
    <QPointer> <QRectF> <QSet> <QString> <QStringList> <QTimeZone> <QTimer> <QUrl>)
set(LUMRIK_PCH_VIEWS ${LUMRIK_PCH_CORE}
    <QEvent> <QFontMetricsF> <QGraphicsOpacityEffect> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit>
    <QMouseEvent> <QPushButton> <QVBoxLayout> <QWidget>)
set(LUMRIK_PCH_TESTS ${LUMRIK_PCH_VIEWS} <QElapsedTimer> <QProcess> <QTemporaryDir> <QTest> <gtest/gtest.h>)

# A compiler cache can keep files built on a precompiled header only when clang leaves the header files'
# times out of it (the cache's own settings come from scripts/test_build.sh).
function(lumrik_pch_cache_options target)
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
endfunction()

# lumrik_precompile(TARGET core|views|tests): the target's files start from that set of headers.
function(lumrik_precompile target kind)
    if(NOT LUMRIK_PCH)
        return()
    endif()
    string(TOUPPER ${kind} kind)
    target_precompile_headers(${target} PRIVATE ${LUMRIK_PCH_${kind}})
    lumrik_pch_cache_options(${target})
endfunction()

# lumrik_precompile_from(TARGET HOLDER): the target's files start from the header HOLDER precompiled, built
# once for both. The compiler takes a precompiled header only into files compiled with the same options
# (the same macros, the same -pthread), which the test programs and their support library share.
function(lumrik_precompile_from target holder)
    if(NOT LUMRIK_PCH)
        return()
    endif()
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${holder})
    lumrik_pch_cache_options(${target})
endfunction()
