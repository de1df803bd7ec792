#pragma once

#include "core/Clock.h"
#include "fixtures/RecordingRooms.h"
#include "fixtures/WindowTestFixture.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/SummaryKeys.h"
#include "mainwindow/MainWindowBody.h"
#include "proposals/MainWindowProposalWindows.h"
#include "proposals/ProposalGlobals.h"
#include "proposals/TemplateButton.h"
#include "proposals/frmprt1.h"
#include "proposals/frmvwsurvey.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextEditor.h"
#include "shell/WindowRegistry.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace corvalith {

// A loaded main window on the window-test fixture, with the program's proposal windows, and
// helpers to lay templates, open the chooser and the view, and read what the view shows.
struct ProposalWorld {
    ProposalWorld() {
        Clock::setFixedToday(QDate(2024, 3, 5));
        ProposalGlobals::instance().reset();
        body.resize(1280, 800);
        // The view's merges are seen on a summary its writers left; the window's own write
        // before a merge is seen by itself.
        calls.summaryFromWindow = false;
    }
    ~ProposalWorld() {
        // The view may ask about unsaved edits; the test is over, so they go.
        if (frmvwsurvey* v = view())
            v->Toc1->markUnchanged();
        Clock::setFixedToday(QDate());
        ProposalGlobals::instance().reset();
    }

    bool load() { return body.Load(&body); }
    MainWindowControls& c() { return body.controls(); }
    ScriptedDialogs& dialogs() { return world.dialogs(); }
    MainWindowProposalWindows& proposals() {
        return static_cast<MainWindowProposalWindows&>(body.context().proposalWindows());
    }

    QString templates() const { return QDir(world.dataFolder()).filePath("templates"); }
    QString templateFile(const QString& name) const { return QDir(templates()).filePath(name); }
    void putTemplate(const QString& name, const QByteArray& bytes) {
        QFile file(templateFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    void copyFixture(const QString& name) {
        QFile source(QStringLiteral(PROPOSAL_FIXTURES "/") + name);
        QVERIFY(source.open(QIODevice::ReadOnly));
        putTemplate(name, source.readAll());
    }
    // An RTF template of the given text, «Name» standing for a merge field.
    static QByteArray rtf(const QString& text) {
        QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                         "{\\stylesheet{\\s0 Normal;}{\\*\\cs15\\additive Merge Field;}}\\pard ";
        const QStringList parts = text.split(QChar(0xAB));
        out += parts.first().toLatin1();
        for (const QString& part : parts.mid(1)) {
            const qsizetype end = part.indexOf(QChar(0xBB));
            out += "{\\field{\\*\\fldinst MERGEFIELD \"" + part.left(end).toLatin1() +
                   "\"}{\\fldrslt{\\cs15 " + part.left(end).toLatin1() + "}}}";
            out += part.mid(end + 1).toLatin1();
        }
        return out + "\\par}";
    }

    frmprt1* chooser() const {
        return qobject_cast<frmprt1*>(WindowRegistry::instance().window("frmprt1"));
    }
    frmvwsurvey* view() const {
        return qobject_cast<frmvwsurvey*>(WindowRegistry::instance().window("frmvwsurvey"));
    }
    // The chooser opened, the template chosen (as typed), "Customized Reports View Screen".
    frmvwsurvey* openView(const QString& chosen = frmvwsurvey::NoTemplate) {
        proposals().frmprt1();
        if (!chooser())
            return nullptr;
        chooser()->cmbpath->setText(chosen);
        chooser()->vbtprt(TemplateButton::View)->click();
        return view();
    }
    void setSummary(const QList<std::pair<QString, QString>>& values) {
        QList<SettingsFile::Entry> entries;
        for (const auto& [key, value] : values)
            entries.append({SummaryKeys::section(), key, value});
        QVERIFY(world.settings().writeBatch(entries));
    }

    // What a document shows: fields merged empty show nothing.
    static QString shown(const RichDocument& document) {
        QString text = document.body()->toPlainText();
        text.remove(MergeField::EmptyValue);
        return text;
    }
    // The document's merge fields that still show their own name.
    static QStringList showingTheirNames(const RichDocument& document) {
        QStringList names;
        for (QTextDocument* flow : document.flows()) {
            for (const MergeFieldScan::Span& span : MergeFieldScan::of(*flow)) {
                QTextCursor cursor(flow);
                cursor.setPosition(span.start);
                cursor.setPosition(span.end, QTextCursor::KeepAnchor);
                if (cursor.selectedText() == span.name)
                    names << span.name;
            }
        }
        return names;
    }

    WindowTestFixture world;
    RoomCalls calls;
    MainWindowBody body{world.dataFolder(), world.settingsPath(), recordingRooms(calls)};
};

} // namespace corvalith
