// The journeys' extension of GNOME Shell: opens the shell to their screenshots and checks (its unsafe
// mode, as a developer's session has it), and keeps the overview and the notification banners (the
// warning that the session runs as root) off the desktop the journey looks at.
const Main = imports.ui.main;

function init() {
    return {
        enable() {
            global.context.unsafe_mode = true;
            Main.messageTray.bannerBlocked = true;
            Main.overview.hide();
            Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
        },
        disable() {},
    };
}
