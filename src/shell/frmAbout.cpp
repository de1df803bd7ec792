/*
 * Builds the whole About window in its constructor: logo, title, version, contacts and two
 * buttons, stacked in one column. The widgets are children of the dialog and go with it when
 * closing deletes it. Clicks are passed on to the data folder's shortcut and to the system
 * information starter, so the window keeps no state beyond pointers to a few of its widgets.
 */
#include "shell/frmAbout.h"

#include "platform/Twips.h"
#include "shell/ClickableLabel.h"
#include "shell/MakerContact.h"
#include "shell/ProductLogo.h"
#include "shell/ProgramInfo.h"
#include "shell/ShowDataFileDocument.h"
#include "shell/StartSysInfo.h"
#include "shell/WindowRegistry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace corvalith {

namespace {

// The size is a double set through setPointSizeF because 15.75 points would not survive the
// integer setter.
QLabel* boldLabel(const QString& name, const QString& text, double points, QWidget* parent) {
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    shown->setFont(font);
    shown->setAlignment(Qt::AlignCenter);
    return shown;
}

QFrame* line(QWidget* parent) {
    auto* separator = new QFrame(parent);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    return separator;
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // Closing deletes the window, so it must be created with new, and a pointer kept to it is
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About ") + ProgramInfo::title());
    // A twip is 1/1440 inch: at 96 dots per inch, 4845 by 6180 twips are 323 by 412 pixels.
    setFixedSize(Twips::toPixels(4845), Twips::toPixels(6180, Qt::Vertical));
    const MakerContact contact = MakerContact::ofInstallation();

    auto* logo = new QLabel(this); // SSPanel1 with imgLogo
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    logo->setPixmap(
        ProductLogo::pixmap(QSize(Twips::toPixels(4200), Twips::toPixels(900, Qt::Vertical))));
    logo->setAlignment(Qt::AlignCenter);
    // Needs the pixmap and frame style set first. A pixmap 60 pixels high in a frame 1 pixel wide
    // gives 60 + 2 + 4 = 66.
    logo->setFixedHeight(logo->pixmap().height() + 2 * logo->frameWidth() + 4);

    // The name in two lines: one word of the title each (the second stays empty for a
    // one-word title).
    const QStringList words = ProgramInfo::title().split(QLatin1Char(' '));
    auto* title = boldLabel(QStringLiteral("lblTitle"), words.value(0), 36, this);
    // All words after the first go here, so a title "A B C" shows "A" above and "B C" below.
    auto* title2 =
        boldLabel(QStringLiteral("Label1"), words.mid(1).join(QLatin1Char(' ')), 36, this);
    // A hidden label takes no room in the layout, whereas an empty one would leave a gap of a
    // large line.
    title2->setVisible(!title2->text().isEmpty());
    m_version = boldLabel(QStringLiteral("lblVersion"), ProgramInfo::versionLabel(), 15.75, this);
    auto* maker =
        boldLabel(QStringLiteral("Label4"), QStringLiteral("Mirelan Software"), 15.75, this);

    m_web = new ClickableLabel(contact.webAddress, this);
    m_web->setObjectName(QStringLiteral("Label2"));
    QFont webFont(QStringLiteral("Arial"));
    webFont.setPointSize(12);
    webFont.setBold(true);
    webFont.setUnderline(true);
    m_web->setFont(webFont);
    QPalette blue = m_web->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_web->setPalette(blue);
    m_web->setAlignment(Qt::AlignCenter);
    // The click opens the shortcut file in the data folder, not the address shown on the label, so
    // a change to one does not reach the other.
    connect(m_web, &ClickableLabel::clicked, this,
            [] { ShowDataFileDocument(QStringLiteral("\\Mirelan Software.url")); });

    auto* email = new QLabel(contact.email, this);
    email->setObjectName(QStringLiteral("Label5"));
    email->setAlignment(Qt::AlignCenter);
    auto* phone = new QLabel(QStringLiteral("Phone ") + contact.phone, this);
    phone->setObjectName(QStringLiteral("Label3"));
    phone->setAlignment(Qt::AlignCenter);
    auto* support = new QLabel(QStringLiteral("For technical support: ") + contact.email, this);
    support->setObjectName(QStringLiteral("lblDescription0"));
    support->setAlignment(Qt::AlignCenter);
    support->setWordWrap(true);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_sysInfo = new QPushButton(QStringLiteral("System Info..."), this);
    m_sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::close);
    // The lambda picks the overload without arguments and drops the checked flag that clicked
    // carries.
    connect(m_sysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo);
    layout->addWidget(title);
    layout->addWidget(title2);
    layout->addWidget(m_version);
    layout->addWidget(line(this));
    layout->addWidget(maker);
    layout->addWidget(m_web);
    layout->addWidget(email);
    layout->addWidget(phone);
    layout->addWidget(line(this));
    layout->addWidget(support);
    // Takes up the spare height of the fixed-size window, which keeps the buttons at the bottom.
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_sysInfo);
    layout->addLayout(buttons);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Subtracting the window's own centre gives its top left corner: on a free area of 1920 by
        // 1040 at the origin, a window of 323 by 412 goes to (959 - 161, 519 - 205) = (798, 314).
        move(screen->availableGeometry().center() - rect().center());
    }
    // Uses the object name as the key, so the name has to be set before this.
    WindowRegistry::instance().add(objectName(), this);
}

} // namespace corvalith
