/*
 * Shows start-up progress in two halves around a timer. Load fills the labels, steps the bar to 50
 * and starts the timer; its tick steps the bar to 100, runs the callback that opens the main
 * window, and closes the splash if it still exists. Both halves run on the window's own thread and
 * give the event loop short turns so that the bar repaints. Load must be called after
 * construction, since the constructor neither fills the labels nor starts the timer.
 */
#include "shell/frmSplash.h"

#include "platform/ProgressBar.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "shell/ProductLogo.h"
#include "shell/ProgramInfo.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace corvalith {

namespace {

int tw(int twips) {
    return Twips::toPixels(twips);
}

// Vertical lengths are converted separately because a screen's resolution can differ between the
// two directions.
int twv(int twips) {
    return Twips::toPixels(twips, Qt::Vertical);
}

QLabel* label(const QString& text, double points, QWidget* parent,
              Qt::Alignment alignment = Qt::AlignHCenter) {
    auto* shown = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    shown->setFont(font);
    // Callers pass only the horizontal part; vertical centring is added for every label.
    shown->setAlignment(alignment | Qt::AlignVCenter);
    return shown;
}

// Lets the window repaint between two steps; the user's input waits.
void letEventsRun() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

frmSplash::frmSplash(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_showMainWindow(std::move(showMainWindow)), m_timer1(new Timer(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    // The splash closing before the main window shows must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(tw(7410), twv(4275));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    auto* panel = new QFrame(this); // SSPanel2
    panel->setObjectName(QStringLiteral("SSPanel2"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette face = panel->palette();
    face.setColor(QPalette::Window, QColor(0xd4, 0xd0, 0xc8));
    face.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(face);
    // Smaller than the window, so its black background shows as a border: 60 twips at the left,
    // top and bottom, and 7410 - 60 - 7275 = 75 at the right.
    panel->setGeometry(tw(60), twv(60), tw(7275), twv(4155));

    auto* logo = new QLabel(panel); // SSPanel1 with imgLogo
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ProductLogo::pixmap(QSize(tw(4575), twv(1425))));
    logo->setAlignment(Qt::AlignCenter);

    m_productName = label(QString(), 36, panel);
    m_productName->setObjectName(QStringLiteral("lblProductName"));
    m_version = label(QString(), 15.75, panel);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    auto* loading = label(QStringLiteral("Loading..."), 12, panel, Qt::AlignLeft);
    loading->setObjectName(QStringLiteral("Label1"));
    auto* company = label(QStringLiteral("Mirelan Software"), 12, panel);
    company->setObjectName(QStringLiteral("lblCompany"));
    QPalette blue = company->palette();
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    company->setPalette(blue);

    m_pb = new ProgressBar(panel);
    m_pb->setObjectName(QStringLiteral("pb"));
    m_pb->setRange(0, 100);
    m_pb->setFixedSize(tw(4575), twv(375));
    m_pb->widget()->setTextVisible(false);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(tw(120), twv(90), tw(120), twv(90));
    layout->setSpacing(twv(30));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(m_productName);
    layout->addWidget(m_version);
    auto* progress = new QVBoxLayout;
    progress->setSpacing(twv(15));
    progress->addWidget(loading, 0, Qt::AlignLeft);
    progress->addWidget(m_pb);
    // The stretches on both sides centre the bar and its caption as one block, so "Loading..."
    // lines up with the left end of the bar and not with the edge of the panel.
    auto* progressRow = new QHBoxLayout;
    progressRow->addStretch();
    progressRow->addLayout(progress);
    progressRow->addStretch();
    layout->addLayout(progressRow);
    layout->addWidget(company);

    connect(m_timer1, &Timer::tick, this, &frmSplash::Timer1Tick);
    WindowRegistry::instance().add(objectName(), this);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmSplash::Load() {
    m_version->setText(ProgramInfo::versionLabel());
    m_productName->setText(ProgramInfo::title());
    // Gives the labels a chance to be painted before the bar starts to move.
    letEventsRun();
    // Five steps: 10, 20, 30, 40, 50. The tick goes on from 60.
    for (int value = 10; value <= 50; value += 10) {
        stepTo(value);
    }
    m_timer1->setInterval(1000);
    m_timer1->setEnabled(true);
    letEventsRun();
}

void frmSplash::Timer1Tick() {
    // Stopped before events run: a further tick delivered by letEventsRun would enter this method
    // again and open the main window a second time.
    m_timer1->setEnabled(false);
    letEventsRun();
    for (int value = 60; value <= 100; value += 10) {
        stepTo(value);
    }
    // The main window's load closes this window, and a loop run inside the load (the first
    // start's conversion window, a search's message-loop turn) deletes it: neither it nor the
    // callback it owns may be touched once the callback has run.
    const QPointer<frmSplash> alive(this);
    // The local copy keeps the callable alive while it runs, even if this window and its member
    // are deleted meanwhile. An empty callback is skipped and the splash just closes.
    if (const std::function<void()> showMainWindow = m_showMainWindow) {
        showMainWindow();
    }
    if (alive) {
        // A close made by the program is not spontaneous, so closeEvent accepts it.
        close();
    }
}

void frmSplash::stepTo(int value) {
    m_pb->setValue(value);
    // Without this turn the bar would not be repainted between steps, because the calling loops do
    // not return to the event loop.
    letEventsRun();
}

int frmSplash::progress() const {
    return m_pb->value();
}

bool frmSplash::isTimerRunning() const {
    return m_timer1->isEnabled();
}

QString frmSplash::versionText() const {
    return m_version->text();
}

QString frmSplash::productNameText() const {
    return m_productName->text();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Accepting the event without acting on it also keeps the key from being passed on to a parent
    // widget.
    event->accept();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // Only the program closes the splash; a close asked from outside (a key, the desktop) is
    // refused like every other key press.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace corvalith
