// A page's window: what it shows and the touches it takes. PageLoading.cpp has the rest.

#include "webview/Page.h"

#include <algorithm>
#include <utility>

namespace fizzwick::web {

Page::Page(int id, WebKitWebContext* context, double zoom)
    : id_(id), zoom_(zoom), view_(WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context))) {
    // An offscreen window can be read only if it is drawn in software.
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view_),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_web_view_set_zoom_level(view_, zoom);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show_all(window_);
    gtk_widget_hide(window_);  // Until it is placed in sight.

    g_signal_connect_swapped(window_, "damage-event", G_CALLBACK(+[](Page* page) -> gboolean {
                                 page->changed_ = true;
                                 return FALSE;
                             }),
                             this);
    // A page gets no dialogs: they would open on the desktop, and a file chooser would reach local files.
    for (const char* dialog : {"script-dialog", "run-file-chooser", "run-color-chooser", "print",
                               "authenticate", "context-menu", "enter-fullscreen"}) {
        g_signal_connect(view_, dialog, G_CALLBACK(+[]() -> gboolean { return TRUE; }), nullptr);
    }
    listen();
}

Page::~Page() {
    g_cancellable_cancel(alive_.get());
    // A page's own request for a new window was asked about with no decision of the view's to answer.
    for (const auto& [number, question] : questions_) {
        if (question.decision) webkit_policy_decision_ignore(question.decision.get());
    }
    if (script_) g_signal_handlers_disconnect_by_data(script_.get(), this);
    g_signal_handlers_disconnect_by_data(view_, this);
    gtk_widget_destroy(window_);
}

void Page::handle(const Message& message) {
    const Header& header = message.header;
    switch (header.verb) {
        case Verb::Place: return place(header);
        case Verb::LoadUrl:
        case Verb::LoadHtml: return load(message);
        case Verb::Stop: return stop();
        case Verb::Press:
        case Verb::Move:
        case Verb::Release: return touch(header);
        case Verb::Allow:
        case Verb::Refuse: return answer(header.value, header.verb == Verb::Allow);
        default: return;
    }
}

void Page::place(const Header& header) {
    const bool wasInSight = std::exchange(inSight_, header.value != 0);
    webkit_web_view_set_is_muted(view_, inSight_ ? FALSE : TRUE);
    // A page out of sight goes on loading, but the engine holds back its animations and timers only for a
    // view that is not shown. Shown again, it is blank until the engine has drawn it afresh, which takes it a
    // few of its own frames: till then the game goes on showing the page's last picture.
    if (inSight_ && !wasInSight) {
        gtk_widget_show(window_);
        changed_ = true;
        paintableFromUs_ = g_get_monotonic_time() + REDRAW_AFTER_SHOWING_US;
    } else if (!inSight_ && wasInSight) {
        gtk_widget_hide(window_);
    }
    if (header.x <= 0 || header.y <= 0) return;
    const auto pixels = [this](int side) { return std::min(static_cast<int>(side * zoom_), MAX_SIDE); };
    gtk_widget_set_size_request(GTK_WIDGET(view_), pixels(header.x), pixels(header.y));
}

void Page::paint(unsigned char* frame) {
    changed_ = false;
    const int width = std::min(gtk_widget_get_allocated_width(window_), MAX_SIDE);
    const int height = std::min(gtk_widget_get_allocated_height(window_), MAX_SIDE);
    cairo_surface_t* target =
        cairo_image_surface_create_for_data(frame, CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window_)), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    sendMessage(SOCKET_FD, {Verb::Frame, id_, 0, width, height});
}

void Page::touch(const Header& header) {
    GtkWidget* widget = GTK_WIDGET(view_);
    const GdkEventType type = header.verb == Verb::Move    ? GDK_MOTION_NOTIFY
                              : header.verb == Verb::Press ? GDK_BUTTON_PRESS
                                                           : GDK_BUTTON_RELEASE;
    GdkEvent* event = gdk_event_new(type);
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));  // Freed with the event.
    gdk_event_set_device(event,
                         gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(widget))));

    const auto fill = [&](auto& fields) {
        fields.x = header.x * zoom_;
        fields.y = header.y * zoom_;
        fields.time = static_cast<guint32>(g_get_monotonic_time() / 1000);
        // As on a screen, the state is the button's before the event.
        fields.state = pressed_ ? GDK_BUTTON1_MASK : 0;
    };
    if (type == GDK_MOTION_NOTIFY) {
        fill(event->motion);
    } else {
        fill(event->button);
        event->button.button = GDK_BUTTON_PRIMARY;
        pressed_ = type == GDK_BUTTON_PRESS;
    }
    gtk_widget_event(widget, event);
    gdk_event_free(event);
}

}  // namespace fizzwick::web
