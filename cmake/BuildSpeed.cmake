# Build speed: ccache when it is installed, and Qt's headers precompiled.
#
# ccache is keyed on paths relative to the source folder (CCACHE_BASEDIR, CCACHE_NOHASHDIR), so a
# fresh clone in another folder reuses what an earlier clone compiled; the sloppiness lets it
# cache compiles that use a precompiled header. A header's times stay checked: a header saved
# while a compile that read it runs must not file the old object under the new text. Each compile would otherwise hash the 200 MB
# precompiled header anew (about 2 s a hit) and preprocess itself on a miss: the inode cache
# keeps that hash, and depend mode takes the includes from the compiler's -MD file instead.
find_program(CORVALITH_CCACHE ccache)
if(CORVALITH_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,locale
      CCACHE_DEPEND=true CCACHE_INODECACHE=true ${CORVALITH_CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# Qt's test library gives each test its build and source folders as absolute paths, which only
# QFINDTESTDATA reads and no test of ours uses: without them one precompiled header serves every
# test folder, and a clone elsewhere compiles its tests from the cache.
if(TARGET Qt6::Test)
  set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
endif()

# The one list of precompiled Qt headers: those of Qt Core for the targets that see Qt Core
# only (the engine must never see a widget), and with Qt Gui and Widgets for the others.
set(CORVALITH_PCH_CORE
    <QtCore/QByteArray> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash>
    <QtCore/QList> <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
    <QtCore/QTemporaryDir> <QtCore/QRegularExpression> <QtCore/QTimer> <QtCore/QProcess>
    <vector> <string> <map> <memory> <functional> <optional> <algorithm>)
set(CORVALITH_PCH_WIDGETS
    ${CORVALITH_PCH_CORE} <QtGui/QColor> <QtGui/QFont> <QtGui/QPainter> <QtGui/QTextDocument>
    <QtGui/QTextCursor> <QtGui/QTextBlock> <QtGui/QImage> <QtWidgets/QWidget>
    <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QBoxLayout> <QtWidgets/QGridLayout> <QtPrintSupport/QPrinter>)

# Whether a target reaches Qt Widgets through what it links.
function(corvalith_reaches_widgets target out)
  set(pending ${target})
  set(seen "")
  set(found FALSE)
  while(pending AND NOT found)
    list(POP_FRONT pending item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL "Qt6::Widgets")
      set(found TRUE)
      break()
    endif()
    get_target_property(kind ${item} TYPE)
    set(links "")
    if(NOT kind STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${item} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      if(TARGET ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target reuses one of four shared precompiled headers (a header with debug information
# weighs some 200 MB, so one per target would fill the build folder): libraries apart from test
# programs, which also see Qt Test, and each of those with or without Qt Widgets.
function(corvalith_precompile_qt target)
  corvalith_reaches_widgets(${target} widgets)
  get_target_property(kind ${target} TYPE)
  if(widgets)
    set(provider corvalith_pch_widgets)
    set(provider_links Qt6::Widgets Qt6::PrintSupport)
    set(headers ${CORVALITH_PCH_WIDGETS})
  else()
    set(provider corvalith_pch_core)
    set(provider_links Qt6::Core)
    set(headers ${CORVALITH_PCH_CORE})
  endif()
  if(kind STREQUAL "EXECUTABLE")
    string(APPEND provider "_test")
    list(APPEND provider_links Qt6::Test)
    list(APPEND headers <QtTest/QTest>)
  endif()
  if(NOT TARGET ${provider})
    file(WRITE ${CMAKE_BINARY_DIR}/${provider}.cpp "")
    add_library(${provider} OBJECT ${CMAKE_BINARY_DIR}/${provider}.cpp)
    target_link_libraries(${provider} PRIVATE ${provider_links})
    set_target_properties(${provider} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${provider} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${provider})
endfunction()
