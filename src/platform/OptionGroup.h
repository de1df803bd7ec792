#pragma once

#include <QList>
#include <QObject>

namespace corvalith {

class OptionButton;

// Options of which at most one is set; all may stand unset.
class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent = nullptr);
    ~OptionGroup() override;

    // An option belongs to one group at most; adding moves it here.
    void add(OptionButton* option);
    const QList<OptionButton*>& options() const { return m_options; }
    // The set option's position in the group, -1 when none is set.
    int checkedPosition() const;
    OptionButton* checkedOption() const;
    // Clears every option; raises nothing.
    void clearAll();

private:
    friend class OptionButton;
    void setOnly(OptionButton* option);
    void remove(OptionButton* option);

    QList<OptionButton*> m_options;
};

} // namespace corvalith
