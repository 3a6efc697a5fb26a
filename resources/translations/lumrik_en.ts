<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlertListStatus</name>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>You can keep up to %n alert.</numerusform>
            <numerusform>You can keep up to %n alerts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>Reading %n folder</numerusform>
            <numerusform>Reading %n folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n Item</numerusform>
            <numerusform>%n Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln character</numerusform>
            <numerusform>%Ln characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>%n file in Files Tray</numerusform>
            <numerusform>%n files in Files Tray</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n file · release over the card to keep</numerusform>
            <numerusform>%n files · release over the card to keep</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n saved</numerusform>
            <numerusform>%n saved</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n file downloaded</numerusform>
            <numerusform>%n files downloaded</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>You just sent feedback. Try again in %n second.</numerusform>
            <numerusform>You just sent feedback. Try again in %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackDiagnosticsCard</name>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>Last %n line</numerusform>
            <numerusform>Last %n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>%n character left</numerusform>
            <numerusform>%n characters left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>Saved %n file to Files Tray</numerusform>
            <numerusform>Saved %n files to Files Tray</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlert</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n coin</numerusform>
            <numerusform>%n coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n alert</numerusform>
            <numerusform>%n alerts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n setting</numerusform>
            <numerusform>%n settings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n sec. ago</numerusform>
            <numerusform>%n sec. ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n min. ago</numerusform>
            <numerusform>%n min. ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n hr. ago</numerusform>
            <numerusform>%n hr. ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n wk. ago</numerusform>
            <numerusform>%n wk. ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n mo. ago</numerusform>
            <numerusform>%n mo. ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n yr. ago</numerusform>
            <numerusform>%n yr. ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n window</numerusform>
            <numerusform>%n windows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n item, pinned ones included</numerusform>
            <numerusform>%n items, pinned ones included</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>Your last %n color. Pinned ones stay until you unpin them</numerusform>
            <numerusform>Your last %n colors. Pinned ones stay until you unpin them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n alert</numerusform>
            <numerusform>%n alerts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>Quitting %n app and sleeping…</numerusform>
            <numerusform>Quitting %n apps and sleeping…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>Quitting %n app and locking…</numerusform>
            <numerusform>Quitting %n apps and locking…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>Quitting %n app…</numerusform>
            <numerusform>Quitting %n apps…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>In %n s. Press %1 to go now</numerusform>
            <numerusform>In %n s. Press %1 to go now</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>Waiting for %1 and %n more</numerusform>
            <numerusform>Waiting for %1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>Quit %n app</numerusform>
            <numerusform>Quit %n apps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
