#pragma once

#include "platform/Controls.h"

#include <QMainWindow>

#include <memory>

namespace quorlen {

/// A window of the system. Its stated size is that of its client area, under the menu bar.
class Form : public QMainWindow {
    Q_OBJECT

public:
    enum class Border {
        None,    ///< and not in the taskbar
        Dialog,  ///< fixed size, only a close box, not in the taskbar
        Fixed,   ///< fixed size, in the taskbar
        Sizable, ///< with minimise and maximise buttons
    };

    /// The first call also gives the window its size and place. Later ones restore it and bring it to the
    /// front.
    void showInFront();

    /// Shows the window and lets pending messages run until it is on the screen and drawn.
    void showAtOnce();

signals:
    /// The window was closed, by its close box or by `close`.
    void Unloaded();

protected:
    /// A window with no left and top is centred on the screen.
    Form(const Placement& placement, Border border, Artwork background = nullptr);

    Image* client() const { return m_client; }
    void closeEvent(QCloseEvent* event) override;

private:
    void takePlace();

    TwipRect m_place;
    Border m_border;
    Image* m_client;
};

/// The one instance of a window class: created on first use, destroyed by unloading it.
template <typename Window>
class OnDemand {
public:
    explicit OnDemand(std::function<std::unique_ptr<Window>()> create) : m_create(std::move(create)) {}

    /// Loads the window if need be, and brings it to the front.
    Window& show()
    {
        if (!m_window) {
            m_window = m_create();
            // One of its own handlers is still running when it unloads.
            QObject::connect(m_window.get(), &Form::Unloaded, [this] { m_window.release()->deleteLater(); });
        }
        m_window->showInFront();
        return *m_window;
    }

    void unload()
    {
        if (m_window)
            m_window->close();
    }

private:
    std::function<std::unique_ptr<Window>()> m_create;
    std::unique_ptr<Window> m_window;
};

} // namespace quorlen
