<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>Macht den oberen Bildschirmrand nützlich: Krypto- und Aktienkurse, ein Umrechner, deine Musik, deine Zwischenablage, ein Kalender und eine Dateiablage.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>Touren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Willkommenstour</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>Einführung und Berechtigungsschritte erneut zeigen.</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>Tour wiederholen</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>Notch-Tour</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>Die geführte Tour durch die Notch erneut zeigen.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Teilen …</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>Deine Notch teilen</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>Ein Bild deiner Notch zum Teilen, mit Beispielpreisen und ohne deine eigenen Daten.</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>Suche …</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Keine Treffer für „%1“.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Die Suche ist gerade nicht verfügbar. Versuche es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>Deine Liste ist voll. Entferne eine Aktie, um eine weitere hinzuzufügen.</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>Aktien, ETFs und Indizes von Börsen weltweit.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche …</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>Keine Aktien für „%1“.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Die Suche ist gerade nicht verfügbar. Versuche es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>Jetzt %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>Jetzt %1.</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>Erneut nach einem Anstieg über %1</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>Erneut nach einem Rückgang unter %1</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>Wartet: Kurse werden in %1 angezeigt, dieser Alarm ist in %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>Ungefährer Kurs · jetzt etwa %1. Löst aus, sobald aktuelle Wechselkurse geladen sind.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>Aktiv · jetzt %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1 liegt bereits unter diesem Preis.</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1 liegt bereits über diesem Preis.</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>Du kannst bis zu %n Alarm behalten.</numerusform>
            <numerusform>Du kannst bis zu %n Alarme behalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>Der Alarm konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Starte Lumrik neu, um %1 zu verwenden.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Browserzugriff</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>Ladegerät getrennt</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>Akkubetrieb, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>Akku fast leer</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>Noch %1&#xa0;%. Schließe bald dein Ladegerät an</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>Du kannst das Ladegerät jetzt trennen</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessory</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-Gerät</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>Case geöffnet</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessoryBattery</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>Links und rechts</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik kann sehen, welcher Tab in %1 spielt</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Erlaube Lumrik zu sehen, welcher Tab in %1 spielt</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Gesperrt für %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Öffne Chrome, Chromium oder Brave, um ihren Status zu sehen</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>Heute keine weiteren Termine</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Keine Termine</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>Keine Termine mit Uhrzeit</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>Zeigt das Nächste</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>Zeigt %1, %2</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>Termin hinzugefügt</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>Wähle in den Einstellungen einen Kalenderordner, in den Lumrik schreiben kann, und versuche es erneut.</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>Kalenderdateien können in dieser Version nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Der Termin konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>%1 ganztägig</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>Klicken, um einen Termin hinzuzufügen</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>Neuer Termin um %1</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>%1-Meeting beitreten</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>mit Terminen</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Zu heute gehen</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>Zurück zum Nächsten</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>Im Kalender öffnen</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>Zeigt wieder den nächsten Termin</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>Zeigt Details</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>Ganztägig: %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>in %1 Min.</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>in %1 Std.</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>in %1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>Nicht geöffnet: xdg-open fehlt. Installiere xdg-utils</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>Nicht geöffnet: Wähle in den Einstellungen deines Desktops einen Standard-Webbrowser</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>Nicht geöffnet: Die Meeting-App ist nicht gestartet. Prüfe, ob sie installiert ist</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>Beginnt jetzt</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>Das Meeting wurde nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>Titel des Termins</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>15 Minuten früher</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>15 Minuten später</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Fügt den Termin deinem Standardkalender hinzu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>Kalenderordner können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>Kalender ist nicht verfügbar</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>Sieh deinen Tag in der Notch</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>Keiner der gewählten Ordner kann gelesen werden. Wähle sie unter Einstellungen › Kalender erneut.</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>Dein nächstes Meeting mit Beitreten-Taste auf einen Blick. Wähle die Ordner, in die deine Kalender synchronisieren; Termine bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>Kalenderordner wählen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>Heute und morgen</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>Wähle die Ordner, in die deine Kalender synchronisieren, um deine Termine in der Notch zu sehen</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>Keiner der gewählten Ordner kann gelesen werden</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>Neue Termine und Einladungen</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>Einladungen, die eine deiner Adressen abgelehnt hat, werden ausgeblendet.</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>Neue Termine hinzufügen zu</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>Der Kalender, in den die Notch neue Termine schreibt</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>Deine Adressen</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>du@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>E-Mail-Adressen, an die Einladungen gehen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>Termine kommen aus jedem gewählten Ordner. Abgelehnte Einladungen werden ausgeblendet.</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>Termine zeigen für</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>Termine von morgen erscheinen unter denen von heute</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom, Microsoft Teams und Webex öffnen sich in ihren Apps, wenn installiert, sonst im Browser. Google Meet öffnet sich immer im Browser.</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Meeting-Erinnerungen</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>Ein Banner unter der Notch 5 Minuten vor einem Videoanruf und bei Beginn, mit Beitreten-Taste</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>Meetings in ihren Apps öffnen</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>Beitreten öffnet die Meeting-App statt des Browsers</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>Mehr herausholen</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrik liest Kalenderordner auf diesem Computer, also erscheint jedes Konto, das in einen davon synchronisiert wird: Google, Microsoft Exchange und Outlook.com, iCloud, Yahoo, Nextcloud und andere CalDAV-Server sowie abonnierte Kalender. Richte vdirsyncer (oder ein anderes CalDAV-Werkzeug) ein, um ein Konto in einen Ordner zu synchronisieren, und füge diesen Ordner oben hinzu.</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>Konten verbinden</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Google, Outlook oder andere Konten in einen Kalenderordner synchronisieren</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>Unterstützte Meeting-Links</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom, Google Meet, Microsoft Teams, Webex und FaceTime, gefunden im Link, Ort oder in den Notizen eines Termins</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>Kalenderordner wählen</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrik liest die .ics-Dateien in diesen Ordnern (die vdir-Struktur von vdirsyncer und khal), um deine Termine in der Notch zu zeigen. Sie werden nirgendwohin gesendet.</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>Kalenderordner</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>Auf diesem Computer gefunden: %1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>Erster beschreibbarer Kalender</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>Liest %n Ordner</numerusform>
            <numerusform>Liest %n Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Aufräumen</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1, ganztägig</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>Nicht kopiert</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>Der Desktop hat Lumrik die Zwischenablage nicht überlassen. Kopiere noch einmal.</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 T.</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>Bild %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 weitere</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>Sicherer Weblink</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>Weblink</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>Langer Text</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>Text wird gelesen …</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>Liest den Bildtext auf diesem Computer und kopiert ihn</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>Text im Bild</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>Zum Kalender hinzugefügt</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>Diese Sprache kann auf diesem Computer nicht übersetzt werden.</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>Der Text konnte nicht übersetzt werden.</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>Kein Text in diesem Bild gefunden.</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Erlaube Lumrik den Zugriff auf deine Kalender und versuche es erneut.</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>Kein Kalenderordner für neue Termine.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Der Termin konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>„%1“ zum Kalender hinzufügen?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>Aus dem %1 übersetzen?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>Dieses JSON aufräumen?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>Kopiert es sauber eingerückt</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>Diesen Link bereinigen?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>Kopiert ihn ohne Tracking</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>Installiere das Paket %1, um %2 ins %3 zu übersetzen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1: Die Option „%2“ braucht einen Wert</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1: unbekannte Option „%2“ (siehe „%1 --help“)</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1: „%2“ und „%3“ können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>Die Notch des Bildschirms unter dem Zeiger öffnen oder schließen (startet Lumrik, wenn es nicht läuft)</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>Das Einstellungsfenster zeigen</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>Das laufende Lumrik beenden</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>Auch die Startschritte und weitere Einzelheiten ausgeben</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>Aufruf: %1 [OPTION]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>Eine Notch oben auf jedem Bildschirm: Kurse, Musik, Dateien und schnelle Werkzeuge.</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>Wird Lumrik erneut gestartet, während es läuft, gibt es die Anfrage an die laufende Kopie weiter und endet.</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>Alle beenden &amp; Bereitschaft, wie sein Tastenkürzel, solange das Tastenkürzel eingeschaltet ist</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>Wachhalten ein- oder ausschalten, wie sein Tastenkürzel, solange das Tastenkürzel eingeschaltet ist</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>Eine Farbe vom Bildschirm wählen, wie das Tastenkürzel der Farbauswahl, solange das Tastenkürzel eingeschaltet ist</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1: ohne Bildschirm kann nicht gestartet werden (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1: ohne Bildschirm kann nicht gestartet werden (der X11-Bildschirm „%2“ lässt sich nicht öffnen)</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1: Lumrik läuft nicht</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1: ohne Bildschirm kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1: Es gibt keinen Sitzungsbus, über den ein laufendes Lumrik erreichbar wäre</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>Über der Karte loslassen, um es aufzuheben</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>1 Datei in der Dateiablage</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>%n Datei in der Dateiablage</numerusform>
            <numerusform>%n Dateien in der Dateiablage</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1 Datei · über der Karte loslassen zum Aufheben</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n Datei · über der Karte loslassen zum Aufheben</numerusform>
            <numerusform>%n Dateien · über der Karte loslassen zum Aufheben</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Dateiablage</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n gesichert</numerusform>
            <numerusform>%n gesichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>Für später aufheben</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>Kurse werden geladen …</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Kurs nicht verfügbar</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>Kurse nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Britisches Pfund</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Japanischer Yen</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Kanadischer Dollar</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Australischer Dollar</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Schweizer Franken</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>Chinesischer Yuan</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Türkische Lira</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Südkoreanischer Won</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Brasilianischer Real</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Indische Rupie</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Mexikanischer Peso</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Singapur-Dollar</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Hongkong-Dollar</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>Ungefähre Wechselkurse</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>Kurse vom %1</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Den Absturzbericht senden, damit der Fehler behoben werden kann?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>CryptoDayFigures</name>
    <message>
        <source>Vol</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>Chart wird geladen</translation>
    </message>
</context>
<context>
    <name>CryptoHeroPrice</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>CryptoPriceStore</name>
    <message>
        <source>Lumrik will keep trying.</source>
        <translation>Lumrik versucht es weiter.</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>Kurse sind offline</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>Chart ist offline</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik: Notch öffnen oder schließen</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>Die Notch des Bildschirms unter dem Zeiger öffnen oder schließen</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>Alle offenen Apps beenden, dann je nach Einstellung Bereitschaft oder Sperre</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik: Alle beenden &amp; Bereitschaft</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>Wachhalten ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik: Wachhalten ein oder aus</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Eine Farbe vom Bildschirm wählen</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik: eine Farbe wählen</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 heruntergeladen</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n Datei heruntergeladen</numerusform>
            <numerusform>%n Dateien heruntergeladen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>Kopiert · Mit Ctrl+V einfügen</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>Zur Dateiablage hinzufügen</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>Alle zur Dateiablage hinzufügen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>Das Modul der Gesichtsanalyse fehlt oder ist beschädigt (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>Das Modell der Gesichtsmerkmale fehlt oder ist beschädigt (%1)</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>Gesichtsentsperrung ist in dieser Version nicht enthalten</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>Das Modell der Gesichtserkennung ist nicht installiert (%1)</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>Das Modell der Gesichtserkennung ist beschädigt (%1)</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>Gesichtsentsperrung für diese Kamera einrichten</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>Ihr Gesicht ist für „%1“ noch nicht eingerichtet</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Einrichten</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>Das ist nicht das Anmeldepasswort dieses Kontos.</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>Dein Passwort konnte nicht geprüft werden. Versuche es später noch einmal.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>Dein Konto kann die Kamera nicht öffnen (meist fehlt ihm die Gruppe video)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>In dieser Lumrik-Version nicht verfügbar</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>Richte unten dein Gesicht ein</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>Richte dein Gesicht für „%1“ ein</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>Bereit zum Einschalten</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>Ein. Schau in die Kamera, wenn du zurückkommst, und blinzle einmal</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>Ein. Schalte „Automatisch starten“ ein, damit sie nach dir schaut, wenn du zurückkommst</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>Schaut nur, wenn „Automatisch starten“ an ist</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>Schau zum Entsperren in die Kamera</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>Eingerichtet für %1</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Eingerichtet</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>Dauert ein paar Sekunden: Schau in die Kamera und bewege den Kopf im Kreis</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>Gesichtsentsperrung ist eine Bequemlichkeit und schwächer als dein Passwort. Sie nutzt eine gewöhnliche Kamera: Ein Foto oder Video von dir oder von jemandem, der dir sehr ähnlich sieht, könnte deine Sitzung entsperren. Deine Gesichtsvorlage liegt in deinem Schlüsselbund, wo jedes Programm, das du ausführst, sie lesen kann. Es wird kein Passwort gespeichert: Beim Einrichten eines Gesichts wird einmal nach deinem Anmeldepasswort gefragt, und das System prüft es. Solange der Bildschirm gesperrt ist, schaut die Kamera jeweils ein paar Sekunden lang, nie mehr als 20 Sekunden pro Sperre oder zwei Minuten pro Stunde, und es wird nie ein Bild gespeichert.</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>Ein. Drücke auf dem Sperrbildschirm zweimal Ctrl</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>Drücke zum Entsperren auf dem Sperrbildschirm zweimal Ctrl</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>Schau zum Entsperren in die Kamera oder drücke zweimal Ctrl</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>Richte dein Gesicht erneut ein: Die Gesichtsentsperrung unterscheidet Gesichter jetzt anders</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>Mit einer älteren Version der Gesichtsentsperrung eingerichtet: bitte erneut einrichten</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>Dein Gesicht ist eingerichtet, aber dein Schlüsselbund ist gesperrt, daher kann die Gesichtsentsperrung es nicht lesen. Entsperre den Schlüsselbund oder melde dich ab und wieder an</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>Die Gesichtsentsperrung kann dein Gesicht nicht lesen: Kein Schlüsselbund antwortet. Melde dich ab und wieder an oder prüfe, ob der Schlüsselbund deines Desktops läuft</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>Eingerichtet, in deinem gesperrten Schlüsselbund</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>Ist „Automatisch starten, wenn du zurückkommst“ aus, schaut sie nur, wenn du zweimal Strg drückst.</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>Ist „Automatisch starten, wenn du zurückkommst“ aus, schaut sie nicht, solange der Bildschirm gesperrt ist.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>„%1“ ist nicht verbunden. Schließe die Kamera an oder wähle in den Einstellungen unter Kamera „Automatisch“.</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>„%1“ ist nicht verbunden</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>Keine Kamera verfügbar</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Kamera wird gestartet …</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>Die Gesichtsentsperrung kennt jetzt dein Gesicht. Blinzle einmal, wenn du zum Sperrbildschirm zurückkommst.</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>Bring dein Gesicht in die Mitte des Kreises.</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>Komm etwas näher.</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>Achte darauf, dass nur dein Gesicht im Bild ist.</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>Schau direkt in die Kamera.</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>Bewege den Kopf langsam, um den Kreis zu schließen.</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>Weiter so. Fülle den Rest des Kreises.</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>Geschafft.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>Zum Einrichten deines Gesichts wird dein Anmeldepasswort gebraucht.</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>Speichern im Schlüsselbund fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>Du hast gerade Feedback gesendet. Versuche es in %n Sekunde erneut.</numerusform>
            <numerusform>Du hast gerade Feedback gesendet. Versuche es in %n Sekunden erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>Gerade zu viele Nachrichten. Deine Nachricht bleibt erhalten; versuche es in ein paar Minuten erneut.</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>Die Nachricht konnte nicht angenommen werden. Kürze sie oder schalte die Diagnosedaten aus.</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>Senden ist gerade nicht möglich. Deine Nachricht bleibt erhalten; versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>Du scheinst offline zu sein. Deine Nachricht bleibt erhalten; versuche es erneut, sobald du verbunden bist.</translation>
    </message>
</context>
<context>
    <name>FeedbackDiagnosticsCard</name>
    <message>
        <source>, notch %1×%2</source>
        <translation>, Notch %1×%2</translation>
    </message>
    <message>
        <source>, built-in</source>
        <translation>, eingebaut</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>gefragt</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nie gefragt</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2 (ein Einweg-Hash, nicht die ID selbst)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>Diagnosedaten mitsenden</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>Hilft uns, das Problem schneller zu finden</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>Was enthalten ist</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>Wird immer gesendet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>Art, Text und deine E-Mail-Adresse, falls du eine angibst</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Computer model</source>
        <translation>Computermodell</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>Mit den Diagnosedaten hinzugefügt</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>Diagnosedaten (aus, werden nicht gesendet)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen …</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>Aktive Module</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Lumrik-Protokoll</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>Letzte %n Zeile</numerusform>
            <numerusform>Letzte %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>Deine Zwischenablage, dein Kalender, deine Musik und deine Dateien sind nie enthalten.</translation>
    </message>
</context>
<context>
    <name>FeedbackKind</name>
    <message>
        <source>Bug</source>
        <comment>Feedback type</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Idea</source>
        <comment>Feedback type</comment>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>Danke!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>Dein Feedback ist unterwegs.</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>Noch %n Zeichen</numerusform>
            <numerusform>Noch %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>Einen Fehler gefunden oder eine Idee? Wir lesen jede Nachricht.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>E-Mail für eine Antwort (optional)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>Das sieht nicht nach einer E-Mail-Adresse aus.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Senden (Ctrl+Eingabe)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>Was ist passiert, und was hast du erwartet?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>Was würde Lumrik für dich besser machen?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>Was möchtest du uns sagen?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet …</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>Immer Kryptokurse zeigen</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>Immer den Musikplayer zeigen</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>Das Musikmodul ist aus, daher wirkt dies wie Auto</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>Musik zeigen, wenn sie läuft. Das Kryptomodul ist aus</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>Musik zeigen, wenn sie läuft. Kurse in der geschlossenen Notch sind in den Krypto-Einstellungen aus</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>Musik zeigen, wenn sie läuft, sonst Krypto</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>Nur Aktivitäten</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>Nur Gehäuse</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>Nichts in der geschlossenen Notch, bis etwas passiert, etwa Laden, Kopfhörer, ein Timer oder die Lautstärke. Fahre über die Notch oder klicke sie an, um sie zu öffnen</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>Nichts in der geschlossenen Notch. Fahre über die Notch oder klicke sie an, um sie zu öffnen</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>Oben schwarz, zum unteren Rand der offenen Notch in Liquid Glass übergehend</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>Die offene Notch ist schwarz wie der obere Bildschirmrand</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>Der Desktop hat diese Kombination nicht angenommen. Vielleicht nutzt ein anderes Programm sie.</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>Geschlossene Notch zeigt</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>Breite der geschlossenen Notch</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>Im Vollbild ausblenden</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>Die Notch gleitet weg, solange eine App im Vollbild ist, etwa ein Video. Bewege den Zeiger nach oben, um sie zurückzuholen</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>Symbolanordnung zurücksetzen</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>Symbolanordnung</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>Halte ein beliebiges Symbol in der offenen Notch gedrückt, auch das Zahnrad, um die Symbole zu verschieben</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>Öffnen &amp; Rückmeldung</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>Verzögerung beim Überfahren</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>Wartezeit, bevor die Notch beim Überfahren öffnet</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>Tempo beim Öffnen und Schließen der Notch</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>Verzögerung beim Überfahren und Animationstempo</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>Tray-Symbol &amp; Kurzbefehl</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>Beides ist optional. Ohne Tray-Symbol öffnet das Zahnrad der Notch weiterhin die Einstellungen.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Tray-Symbol</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>Notch, Einstellungen und Alarme aus der Systemleiste öffnen</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Globaler Kurzbefehl</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>Die Notch von überall öffnen oder schließen</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Kurzbefehl drücken …</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass braucht einen Compositor (etwa picom oder den deines Desktops): ohne ihn bleibt die offene Notch schwarz</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>Alles in der geschlossenen Notch in voller Breite, oder so viel, wie in die Breite unten passt</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>Wie Voll: die obere Leiste wird nicht vermessen, nur die Breite unten macht die geschlossene Notch schmaler</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>Nur Symbole in der geschlossenen Notch, so schmal wie möglich</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway kennt für diese Taste keinen Namen</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>Lumrik hält es in jedem Fenster dieser X11-Sitzung</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>Der Desktop wird gebeten, es zu halten …</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Das Portal des Desktops hat es nicht angenommen: Es wirkt nur, solange ein X11-Fenster die Tastatur hat</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME hält es als einen seiner eigenen Tastenkürzel, in jedem Fenster</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>GNOMEs Tastenkürzel-Einstellungen fehlen: Es wirkt nur, solange ein X11-Fenster die Tastatur hat</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Zu GNOMEs Tastenkürzeln hinzufügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>Desktop-Tastenkürzel</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma hält es als eines seiner globalen Tastenkürzel, in jedem Fenster</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>In ~/.config/sway/config</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma hat es nicht angenommen: Es wirkt nur, solange ein X11-Fenster die Tastatur hat</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>Der Desktop hält es über sein Portal, in jedem Fenster</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>Wirkt nur, solange ein X11-Fenster die Tastatur hat, bis es zu GNOMEs Tastenkürzeln hinzugefügt ist</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>sway hält die Tastenkürzel: Füge diese Zeile seiner Konfiguration hinzu und lade sie neu</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>Dieser Desktop hält die Tastenkürzel: Lege in seinen Einstellungen eines an, das diesen Befehl ausführt</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>Ein eigenes Tastenkürzel des Desktops, das %1 ausführt; ausgeschaltet wird es wieder entfernt</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>sway hält es: Die Zeile steht in seiner Konfiguration, für jedes Fenster</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>Wirkt nur, solange ein X11-Fenster die Tastatur hat, bis diese Zeile in der Konfiguration von sway steht und sway neu geladen ist</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>Sonniger Morgen</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>Beispielkünstler</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>Beispielalbum</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Design-Review</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>1:1 mit Alex</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>Raum 4</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>Bring den Roadmap-Entwurf und Fragen für die Klausurtagung mit.</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Team-Stand-up</translation>
    </message>
    <message>
        <source>Brief.pdf</source>
        <translation>Briefing.pdf</translation>
    </message>
    <message>
        <source>Moodboard</source>
        <translation>Moodboard</translation>
    </message>
    <message>
        <source>12 items</source>
        <translation>12 Objekte</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>Lass uns das Design-Review auf Donnerstag verschieben und die Agenda kurz halten.</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Das ist Lumrik</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>Fahre über die Notch oder klicke sie an, um sie zu öffnen, oder drücke von überall %1.</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>Fahre über die Notch oder klicke sie an, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>Seiten wechseln</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>Klicke auf ein Symbol, um zwischen Märkten, Musik, deinem Kalender und mehr zu wechseln.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Fensterwechsler</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>Drücke %1, um alle Fenster zu sehen, und lass dann %2 los, um zu wechseln.</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Gesichtsentsperrung</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>Schau zum Entsperren in deine Kamera oder drücke zweimal Ctrl.</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>Schalte in den Einstellungen die Gesichtsentsperrung ein, um deinen Computer mit einem Blick zu entsperren.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>Alles andere findest du in den Einstellungen.</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>Im Energiesparmodus pausiert</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>Pausiert, solange der Computer heiß ist</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>Pausiert, solange der Bildschirm gesperrt ist</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>Im Akkubetrieb pausiert</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>Nur beim Laden</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>Kein lokales Modell</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>Das lokale Modell ist bereit.</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>Dieses System hat kein lokales Sprachmodell, daher gibt es keine Zusammenfassungen. Zum Kalender hinzufügen, Aufräumen, Übersetzen und Text aus Bildern kopieren funktionieren weiterhin.</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligenz</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>Vorschläge für das, was du kopierst, in der Zwischenablage und der Notch</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>Vorschläge in der Zwischenablage</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>Zum Kalender hinzufügen für Daten, Aufräumen für JSON und Tracking-Links</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>In der Notch vorschlagen</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>Ein kurzes Banner für die nützlichste Kopie</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>Text aus Bildern kopieren</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>Liest den Text in einem kopierten Bild</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>Zusammenfassungen</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>Lange kopierte Texte zusammenfassen</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>Braucht ein lokales Modell</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>Sprachpaare kommen aus Apertium-Paketen (apertium-eng-spa und ähnliche).</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>Übersetzung fremder Texte anbieten</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Übersetzen ins</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Systemsprache (%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>Wann ausführen</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>Die Modellarbeit pausiert bei gesperrtem Bildschirm und im Energiesparmodus.</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>Modellarbeit ausführen</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1 ist nicht geladen</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>Noch keine Übersetzungssprachen</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>Installiere das Paket %1</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Installiere ein Apertium-Sprachpaar</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>Der Verlauf der Zwischenablage ist aus</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>Vorschläge erscheinen bei den Einträgen im Verlauf der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>Bis zu einer Uhrzeit</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>Bis zum Ausschalten</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>Für 15 Minuten</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Für 1 Stunde</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>Für 2 Stunden</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>Bis zum Ausschalten</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wachhalten</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>Wachhalten · Ein</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>Wachhalten · noch %1</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Lumrik automatisch öffnen, wenn du dich anmeldest</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Wartet auf deine Zustimmung. Erlaube Lumrik in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik konnte sich nicht zu deinen Autostart-Programmen hinzufügen. Du kannst es in %1 hinzufügen.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik konnte sich nicht aus deinen Autostart-Programmen entfernen. Du kannst es in %1 entfernen.</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>den Autostart-Einstellungen deines Desktops</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Autostart-Ordner öffnen</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>In der installierten App verfügbar</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Lumrik beim Anmelden öffnen</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>Schau auf deinen Computer – oder drücke zweimal Ctrl</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>Zum Entsperren blinzeln</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>Nicht erkannt</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Gib dein Passwort ein</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>Gesichtsentsperrung muss neu eingerichtet werden</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>Hände weg von der Tastatur</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>Gesichtsentsperrung nicht verfügbar</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>Schau auf deinen Computer</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>Gesichtsentsperrung, %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Gesperrt. %1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>Gesichtsentsperrung, Suche läuft</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>Gesichtsentsperrung, erkannt</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>Schlüsselbundvorgang fehlgeschlagen (Status %1).</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrik ist aktuell</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Zuletzt geprüft %1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Suche nach Updates nicht möglich</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Versuche es später noch einmal</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Du hast die neueste Version</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>Sieh dir die Neuerungen an und aktualisiere</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>Entwicklungsversion</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>About Lumrik</source>
        <translation>Über Lumrik</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Lumrik ausblenden</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrik beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>Folge einer Kryptowährung, Aktie, einem ETF oder Index</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>Folge einer Aktie, einem ETF oder Index</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>Kurse sind offline. Lumrik versucht es weiter.</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Kurse werden geladen …</translation>
    </message>
</context>
<context>
    <name>NotchBackgroundChoice</name>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>NotchMode</name>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Umrechner</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Dateiablage</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Aktien</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>Märkte</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Misserfolg</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Neue Nachricht</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>Netzwerk verbunden</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Aufmerksamkeit</translation>
    </message>
</context>
<context>
    <name>NotchSizeSettings</name>
    <message>
        <source>%1 px</source>
        <comment>A size in pixels, e.g. 32 px</comment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 px up</source>
        <comment>How far the island was moved up, in pixels, e.g. 2 px up</comment>
        <translation>%1 px höher</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1 px tiefer</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>Empfohlen: %1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>Empfohlene Größe</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>Größe der geschlossenen Notch</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>Die geschlossene Notch an die obere Leiste anpassen</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>Anzupassender Bildschirm</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>Jeder Bildschirm behält seine eigene Größe und Position</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>Kein Bildschirm zeigt die Insel</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>Wähle sie unter Bildschirme für einen Bildschirm. Was du hier einstellst, bleibt für ihn erhalten</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Vertikale Position</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>Größe &amp; Position</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1 in der Dateiablage gesichert</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>%n Datei in der Dateiablage gesichert</numerusform>
            <numerusform>%n Dateien in der Dateiablage gesichert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlert</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>Jedes Mal, höchstens alle %1</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>Wiederholt · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>Erreicht um %1</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>Erreicht um %1 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1 steigt über %2</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1 fällt unter %2</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1 stieg über %2</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1 fiel unter %2</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Unter</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>Gib einen Preis ein</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>Muss über dem aktuellen Preis liegen</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>Muss unter dem aktuellen Preis liegen</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>plus %1 Prozent</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>minus %1 Prozent</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Mediaplayer</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>Dateien anderer Apps</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>Preisalarme als Desktop-Mitteilungen, angezeigt, solange ein Mitteilungsdienst läuft.</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>Deine nächsten Termine und Meeting-Links im Kalender-Modul sowie Termine, die du aus der Zwischenablage hinzufügst. Lumrik liest die Kalenderordner, die du wählst.</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>Die Gesichtsentsperrung sucht auf dem Sperrbildschirm einige Sekunden lang nach deinem Gesicht. Bilder werden nie gespeichert.</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>Fenstervorschauen im Fensterwechsler, nur aufgenommen, solange er offen ist. Nie gespeichert.</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>Liest und steuert, was in deinen Musik-Apps und Browsern läuft, über die Mediaplayer-Schnittstelle des Desktops.</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>Zeigt Kopfhörer und Lautsprecher, sobald sie sich verbinden, mit ihrem Akkustand.</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>Findet AirPlay-Lautsprecher, während du wählst, wo der Ton spielt.</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>„Download abgeschlossen“-Banner: Name, Größe und Vorschau neuer Dateien.</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>Nur um Timer aus deiner Uhr-App zu lesen.</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>Lumrik fragt nach einer Berechtigung nur, wenn du in der Willkommenstour auf „Erlauben“ klickst oder die Funktion einschaltest oder nutzt, die sie braucht, und sagt vorher, wozu. Was diese Berechtigungen erreichen, wird auf diesem Computer genutzt und nirgendwohin gesendet.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>Öffnet die Einstellungen des Desktops für diese Berechtigung</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Auf diesem Computer gespeichert</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>Anmelde-Schlüsselbund</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>Die Gesichtsvorlage der Gesichtsentsperrung, im Secret Service. Programme, die du ausführst, können sie lesen.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Was Lumrik liest, was es sendet und was es behält</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Nicht nötig</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>Nicht gefragt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>Einstellung zeigen</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>Die Gesichtsentsperrung bemerkt, wenn du zum Sperrbildschirm zurückkehrst, und der Fensterwechsler nutzt %1.</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>Update empfohlen</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>Diese Lumrik-Version ist veraltet</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>Wechseln von Fenstern</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Sperren des Bildschirms</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>Schließen von Fenstern</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>Ausführen eines Befehls</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>Öffnen eines Terminals</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>Aufnehmen von Bildschirmfotos</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>Als %1 behalten; Start mit Standardwerten</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>Einstellungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1 ist keine Datei, die Lumrik schreiben kann</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1 blieb unverändert: %2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>Ein Zwischenspeicher konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>Die vorige Kopie bleibt erhalten: %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>Eine Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>Als %1 behalten; die letzten intakten Einstellungen sind zurück</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1 ist keine Datei, die Lumrik schreiben kann; die letzten intakten Einstellungen werden verwendet</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>Wie sich Lumrik auf deinem Computer verhält</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>Die Coins und Aktien, denen du folgst</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>Preisalarme</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>Werde benachrichtigt, wenn ein Preis dein Ziel kreuzt</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>Was gerade läuft und woher es kommt</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>Deine nächsten Termine auf einen Blick</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>Was du zuletzt kopiert hast, einen Klick entfernt</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Umrechner</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>Währungsumrechnung in deiner Notch</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>Wähle eine beliebige Farbe auf dem Bildschirm und kopiere sie</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>Mitteilungen &amp; HUDs</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>Live-Aktivitäten, Banner und ihr Ton</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Sperrbildschirm</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>Deine Notch bei gesperrtem Computer und Gesichtsentsperrung</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>Lokale Vorschläge für das, was du kopierst</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>Praktische Werkzeuge jenseits der Notch</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Was Lumrik nutzen darf und warum</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>Version, Touren, Feedback und das Kleingedruckte</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>Die Einstellung „%1“ hat einen Wert, den Lumrik nicht nutzen kann. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>Diese Einstellungen stammen aus einer neueren Lumrik-Version. Aktualisiere Lumrik und importiere sie dann erneut.</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>Diese Datei enthält keine Einstellungen, die diese Lumrik-Version nutzen kann. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>Diese Datei ist keine Lumrik-Einstellungsdatei oder beschädigt. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Lumrik-Einstellungen %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>Deine Einstellungen wurden gesichert</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>Deine Einstellungen in einer Datei sichern</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>Deine Einstellungen wurden importiert</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>Deine aktuellen Einstellungen durch eine exportierte Datei ersetzen</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>Einstellungen ersetzen</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>Deine Vorlieben, Watchlist und Preisalarme in einer Datei, zum Aufbewahren oder für einen anderen Computer. Gesichtsentsperrung und Verlauf der Zwischenablage sind nie enthalten.</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>Einstellungen exportieren …</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>Einstellungen importieren …</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>Deine Einstellungen konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>Diese Einstellungen konnten nicht importiert werden</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>Deine Einstellungen durch „%1“ ersetzen?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>Damit werden %1 und deine Watchlist mit %2 ersetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n Coin</numerusform>
            <numerusform>%n Coins</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>Damit wird %1 ersetzt.</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>Deine Preisalarme werden ebenfalls ersetzt, durch die %1 der Datei.</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n Alarm</numerusform>
            <numerusform>%n Alarme</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>Deine aktuellen Einstellungen lassen sich danach nicht wiederherstellen. Gesichtsentsperrung und die Bildschirmwahl dieses Computers bleiben, wie sie sind.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n Einstellung</numerusform>
            <numerusform>%n Einstellungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>Meine Notch hat endlich eine Aufgabe.</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>Krypto, Aktien, Musik und Dateien, direkt am oberen Bildschirmrand.</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>für Linux</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>Meine Notch hat endlich eine Aufgabe. 🐦 Lumrik für Linux</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>Meine Lumrik-Notch.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>Das ist auch der Kurzbefehl, der die Notch öffnet. Wähle einen anderen.</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>Das ist auch der Kurzbefehl für „Wachhalten“. Wähle einen anderen.</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>Das ist auch der Kurzbefehl für „Alle beenden &amp; Bereitschaft“. Wähle einen anderen.</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>Das ist auch der Kurzbefehl des Farbwählers. Wähle einen anderen.</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>Das ist auch der Kurzbefehl des Fensterwechslers. Wähle einen anderen.</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>Dein Desktop nutzt diese Kombination zum %1. Wähle eine andere.</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>Dein Desktop hat diese Kombination nicht angenommen. Vielleicht nutzt eine andere App sie.</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Kurzbefehl drücken …</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 or %2</source>
        <comment>The last of two or more modifier keys, e.g. Meta, Alt or Ctrl</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Between modifier keys in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Halte %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Kurzbefehl: %1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>Drücke die neue Tastenkombination</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Klicken zum Ändern</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>vor %n Sek.</numerusform>
            <numerusform>vor %n Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>vor %n Min.</numerusform>
            <numerusform>vor %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>vor %n Std.</numerusform>
            <numerusform>vor %n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>vor %n Wo.</numerusform>
            <numerusform>vor %n Wo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>vor %n Mon.</numerusform>
            <numerusform>vor %n Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>vor %n J.</numerusform>
            <numerusform>vor %n J.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StockChartColumn</name>
    <message>
        <source>H %1</source>
        <translation>H %1</translation>
    </message>
    <message>
        <source>L %1</source>
        <translation>T %1</translation>
    </message>
    <message>
        <source>Vol %1</source>
        <translation>Vol. %1</translation>
    </message>
</context>
<context>
    <name>StockFormatting</name>
    <message>
        <source>Delayed</source>
        <extracomment>Stocks page: the exchange&apos;s prices reach Lumrik about 15 minutes late</extracomment>
        <translation>Verzögert</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>Mittagspause</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>Stand %1</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>Aktie</translation>
    </message>
    <message>
        <source>ETF</source>
        <extracomment>Stocks search: the kind of security (exchange-traded fund)</extracomment>
        <translation>ETF</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>Stocks search: the kind of security (a market index such as the S&amp;P 500)</extracomment>
        <translation>Index</translation>
    </message>
    <message>
        <source>Fund</source>
        <extracomment>Stocks search: the kind of security (mutual fund)</extracomment>
        <translation>Fonds</translation>
    </message>
</context>
<context>
    <name>StocksPageView</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>Feedback &amp; Hilfe</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>Einen Fehler melden, eine Idee vorschlagen oder eine Frage stellen</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>Öffnet das Feedback-Formular</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>E-Mail-Adresse für Hilfe: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>Ist das das echte Lumrik?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>Öffnet %1 in deinem Browser</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>Absturzberichte teilen</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>In dieser Version nicht verfügbar: Es wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>Einen Fehler melden oder eine Idee vorschlagen</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Wenn Lumrik abstürzt, senden, was in der App schiefging. Nie deine Inhalte.</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonyme Nutzungszahlen teilen</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>Zählt Installationen und Schritte der Willkommenstour. Nichts über dich oder diesen Computer.</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>Nicht senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Den Absturzbericht senden, damit der Fehler behoben werden kann?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>ALLE</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrik informiert dich über eine neue Version, installiert aber selbst nichts: Eine aus einem Paket installierte Kopie erhält ihre Updates über deine Paketverwaltung.</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>Updates sind in dieser Version ausgeschaltet. Eine aus einem Paket installierte Kopie erhält ihre Updates über deine Paketverwaltung.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>Einmal am Tag nach einer neuen Version suchen</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>Deine Watchlist ist voll.
Entferne einen Coin, um Platz zu schaffen.</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>Coin hinzufügen</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche …</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>Du bist offline. Die Suche braucht eine Verbindung.</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>Die Suche ist ausgelastet, versuche es in einer Minute erneut.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Die Suche ist gerade nicht verfügbar. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>Keine Coins für „%1“.</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Beliebt</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Coin nach Name oder Symbol</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>Zu Märkten hinzufügen</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>Coin, Aktie, ETF oder Index</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>Coin</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>DEX-Token</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Beliebt</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>Aktie hinzufügen</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>Name oder Symbol, etwa Apple oder 0700.HK</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The add-stock sheet&apos;s row as a screen reader reads it: the symbol, the name and the exchange</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertRepeatMenu</name>
    <message>
        <source>How often this alert can notify you</source>
        <translation>Wie oft dieser Alarm dich benachrichtigen darf</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>Eine Kreuzung wird durch eine zweite Messung oder eine zweite Börse bestätigt, damit eine kurze Spitze keinen Alarm auslöst. Ein einmaliger Alarm bleibt danach als ausgelöst in der Liste, bis du ihn neu aktivierst oder löschst; ein wiederholter meldet sich erneut, sobald der Preis zurückgegangen ist und wieder kreuzt.</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Preisalarme</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>Benachrichtige mich, wenn ein Coin einen Preis kreuzt</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>Systemmitteilungen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Kein Mitteilungsdienst läuft</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>Neuer Alarm</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>Wenn der Preis ist</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Zielpreis</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Alarm hinzufügen</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>Deine Alarme</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Jetzt %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>Noch keine Alarme</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>Füge oben einen hinzu oder klicke auf die Glocke bei einem Coin in deiner Notch.</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>Neu aktivieren</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>Diesen Alarm neu aktivieren</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Alarm löschen</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>Fensterwechsler</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n Fenster</numerusform>
            <numerusform>%n Fenster</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Keine offenen Fenster</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>Keine Fenster passen zu „%1“</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>Fensterwechsler</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>Deine eigenen Tasten, neben dem Wechsler des Desktops, der Super+Tab behält</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>Unter X11 nicht nötig: Lumrik erhält deine Tasten, bevor die App im Vordergrund sie sieht, und holt das gewählte Fenster nach vorn</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>Unter X11 nicht nötig: Lumrik übernimmt Super+Tab vom Desktop und holt das gewählte Fenster nach vorn</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>Braucht eine X11-Sitzung</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>Unter Wayland kann der Fensterwechsler seinen Kurzbefehl nicht belegen.</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Fenstervorschau</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>Zeigt, was in jedem Fenster ist. Nur aufgenommen, solange der Wechsler offen ist, nie gespeichert oder gesendet</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>Wartet auf eine X11-Sitzung. Unter Wayland kann der Wechsler seine Tasten nicht belegen</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>Alle Fenster anstelle von Super+Tab des Desktops, mit Vorschau. Lass Super los, um zu wechseln</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>Drücke %1, um alle Fenster zu sehen, und lass dann %2 los, um zu wechseln</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Lumrik belegt Super+Tab nur, solange der Fensterwechsler eingeschaltet ist: Schaltest du ihn aus oder beendest du Lumrik, bekommt der Desktop die Kombination zurück. Vorschauen werden nur aufgenommen, solange der Wechsler offen ist, und nie gespeichert oder gesendet.</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrik belegt %1 nur, solange der Fensterwechsler eingeschaltet ist, und Super+Tab bleibt beim Desktop. Vorschauen werden nur aufgenommen, solange der Wechsler offen ist, und nie gespeichert oder gesendet.</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>Jede Taste mit Ctrl, Alt oder Super. Halte %1 gedrückt und drücke erneut %2, um weiterzugehen, mit Shift zurück</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>Anstelle von Super+Tab des Desktops. Super+Shift+Tab geht zurück</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>In GNOMEs Wayland-Sitzung erreichen deine Tasten Lumrik nur, solange ein X11-Fenster die Tastatur hat, und nur die Fenster von X11-Programmen werden aufgeführt</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>In GNOMEs Wayland-Sitzung hält der eigene Fensterwechsler des Desktops Super+Tab, und nur die Fenster von X11-Programmen werden aufgeführt</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>In dieser Wayland-Sitzung erreichen deine Tasten Lumrik nur, solange ein X11-Fenster die Tastatur hat, und nur die Fenster von X11-Programmen werden aufgeführt</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>In dieser Wayland-Sitzung nimmt Lumrik Super+Tab nur, solange ein X11-Fenster die Tastatur hat, und nur die Fenster von X11-Programmen werden aufgeführt</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>Der Fenstermanager hält %1, daher hält Lumrik keine Tasten: Der Fensterwechsler übernimmt %1, sobald der Fenstermanager sie freigibt. Vorschauen werden nur aufgenommen, solange der Fensterwechsler offen ist, und nie gespeichert oder gesendet.</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>Hier behält GNOMEs eigener Fensterwechsler Super+Tab: Wähle „Eigene“ für eigene Tasten</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>In GNOMEs Wayland-Sitzung erreicht Super+Tab Lumrik nie: GNOMEs eigener Fensterwechsler behält es. Vorschauen werden nur aufgenommen, solange der Wechsler offen ist, und nie gespeichert oder gesendet.</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME behält Super+Tab für seinen eigenen Fensterwechsler</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>Unter X11 nicht nötig. Der Fenstermanager hält %1 gerade selbst, daher übernimmt Lumrik keine Tasten</translation>
    </message>
</context>
<context>
    <name>lumrik::AppShell</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Close Notch</source>
        <translation>Notch schließen</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>Notch öffnen</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>Preisalarme …</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>Willkommenstour …</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>Deine Notch teilen …</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Feedback senden …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrik beenden</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>Ausgabegerät</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>Wird auf %1 abgespielt</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>AirPlay-Lautsprecher einschalten</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrik kann den Soundserver die AirPlay-Lautsprecher in deinem Netzwerk finden lassen, damit sie direkt von hier spielen.</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>Lautsprecher, die nur AirPlay 2 sprechen, können nicht spielen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>Audio abspielen auf</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>Keine Ausgabegeräte</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>Suche nach AirPlay …</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>Keine AirPlay-Lautsprecher gefunden</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Toneinstellungen …</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>Hier nicht unterstützt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Toneinstellungen öffnen</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindet</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>Zeigt Kopfhörer und Lautsprecher in der Notch, sobald sie sich verbinden, mit Akkustand</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>Bluetooth ist für Lumrik nicht verfügbar</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Erlaube Bluetooth, deine Geräte zu zeigen</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrik bemerkt nur, wenn sich Audiogeräte verbinden, und liest ihren Namen und Akkustand. Es wird nichts gekoppelt oder verbunden.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>Bluetooth ist aus oder fehlt. Schalte es in den Bluetooth-Einstellungen deines Computers ein, dann erscheinen deine Geräte, sobald sie sich verbinden.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Nichts verlässt deinen Computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>Trennungen</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>Erscheint kurz in der Notch, wenn sich eines trennt</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>Akkustand zeigen, wenn das Case geöffnet wird</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>Deine AirPods oder Beats, wenn du das Case direkt neben diesem Computer öffnest</translation>
    </message>
    <message>
        <source>AirPods &amp; Bluetooth</source>
        <translation>AirPods &amp; Bluetooth</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarAgendaPage</name>
    <message>
        <source>Opens Calendar</source>
        <translation>Öffnet den Kalender</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>mit Videoanruf</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>Zum Beitreten xdg-utils installieren</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>Zum Beitreten Standardbrowser festlegen</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>Die Meeting-App hat sich nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>Deine nächsten Termine in der Navigation deiner Notch zeigen</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>Aus: Lumrik kann die gewählten Kalenderordner nicht lesen</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Aus, bis du einen Kalenderordner wählst, den Lumrik lesen soll</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>Wähle deinen Kalenderordner</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrik liest die .ics-Dateien eines Kalenderordners (wie ihn vdirsyncer oder khal führt), um deine Termine in der Notch zu zeigen.</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>Wähle einen anderen Kalenderordner</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>Lumrik kann die gewählten Kalenderordner nicht lesen. Wähle einen, den es lesen darf, dann erscheinen deine Termine in der Notch.</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>Deine Termine bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen …</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Noch nichts kopiert</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>Ausgeblendet, während dein Bildschirm geteilt wird</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>Deine Zwischenablage kehrt zurück, wenn Teilen oder Aufnahme enden.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>„%1“ lösen</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>„%1“ anheften</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>Texte, Links, Bilder und Dateien, die du kopierst, erscheinen hier.
Als geheim markierte Kopien werden nie behalten.</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>, angeheftet</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>Kopiert es in die Zwischenablage</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>Alles außer Angeheftetem leeren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>Oben anheften</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>Kopiert es als neuen Eintrag in die Zwischenablage</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Fügt den Termin deinem Standardkalender hinzu</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Läuft</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>Nichts im Verlauf</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1 Eintrag, einschließlich angehefteter</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n Eintrag, einschließlich angehefteter</numerusform>
            <numerusform>%n Einträge, einschließlich angehefteter</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Verlauf der Zwischenablage</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>Zuletzt Kopiertes in der Navigation deiner Notch zeigen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>Angeheftete Einträge bleiben, bis du sie löst</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>Beim Teilen des Bildschirms ausblenden</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>Während dein Bildschirm geteilt oder aufgenommen wird, zeigen die Seite der Zwischenablage und ihre Banner keinen deiner Einträge</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>Der Verlauf bleibt auf diesem Computer, nur im Arbeitsspeicher: Er wird nie gespeichert und ist weg, sobald Lumrik beendet oder das Modul ausgeschaltet wird. Kopien aus Passwortmanagern und Kopien, die das Programm, aus dem sie stammen, als geheim markiert, werden ignoriert; ein aus einem gewöhnlichen Editor kopiertes Passwort wird wie jeder Text behalten.</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>Coin hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>Zeigt sein Diagramm</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>Watchlist bearbeiten</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Letzte Farben</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopieren als</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>Klicke auf die Pipette, dann auf eine beliebige Farbe auf deinem Bildschirm, und füge sie überall ein. Esc bricht ab. Deine letzten Farben findest du in der Kopfzeile der Seite Zwischenablage oder per Rechtsklick auf die Pipette. Sie bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>In der Notch zeigen</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>Eine Pipette in der Navigation deiner Notch. Der Kurzbefehl funktioniert so oder so</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>Von überall eine Farbe wählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>Letzte Farben</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>Deine letzte %n Farbe. Angeheftete bleiben, bis du sie löst</numerusform>
            <numerusform>Deine letzten %n Farben. Angeheftete bleiben, bis du sie löst</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>Farbauswahl aus: Dieser Wayland-Desktop bietet kein Portal zur Farbauswahl.</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>Farbauswahl ist aus: Dieser Desktop bietet kein Farbwähler-Portal. Auf sway und anderen wlroots-Desktops installiere xdg-desktop-portal-wlr und slurp, lass PipeWire laufen und starte Lumrik dann neu.</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>Auf diesem Desktop läuft die Farbauswahl über xdg-desktop-portal-wlr, das ein laufendes PipeWire und installiertes slurp braucht.</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>Keine Farbe unter dem Zeiger</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactClockTimerView</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Open Clock</source>
        <translation>Uhren öffnen</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1, 1 weiterer Timer</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1, %2 weitere Timer</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wachhalten</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Ein, bis du es ausschaltest</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>Noch %1</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactMusicView</name>
    <message>
        <source>•</source>
        <translation>•</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Läuft gerade</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Läuft gerade, %1, %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>Wechselkurse der Fiat-Währungen sind tagesaktuell und bleiben für die Offline-Nutzung gespeichert; Coin-Kurse folgen deinem Krypto-Aktualisierungsintervall.</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Währungsumrechner</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>Den Umrechner in der Navigation deiner Notch zeigen</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>Schalte eine aus, um sie aus dem Umrechner herauszunehmen. Eine davon bleibt immer eingeschaltet.</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>Die Coins, denen du folgst</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>Fiat-Währungen</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>Dollar, Euro und andere Weltwährungen</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>Standardpaar</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>Ausgangswährung</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>Zielwährung</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>Coins hinzufügen</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>Keine Kryptowährungen verfolgt</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Kurse werden geladen …</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>Vorheriger Coin</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>Nächster Coin</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>Ungefährer Kurs</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>Chart ist offline</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>Kein Chart für diesen Token</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroChart</name>
    <message>
        <source>Price chart</source>
        <translation>Kurschart</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>Werde benachrichtigt, wenn ein Coin einen Preis kreuzt</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>1 Alarm</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n Alarm</numerusform>
            <numerusform>%n Alarme</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>Krypto und Aktien haben je einen eigenen Bereich in der Notch.</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>Coins und Aktien teilen sich einen Bereich, Märkte, in der Notch. Aktien erscheinen, sobald du eine hinzufügst.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Märkte</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>Coins und Aktien in deiner Notch</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>Kryptomodul</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>Kryptokurse in deiner Notch zeigen</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>Aktienmodul</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>Aktienkurse in deiner Notch zeigen</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>Krypto und Aktien trennen</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>Zwei Bereiche in der Notch statt Märkte</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>Standardwährung für die Anzeige</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>Geschlossene Notch</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>Aus: Kurse erscheinen nur, wenn du die Notch öffnest. Musik und Live-Aktivitäten erscheinen weiterhin in der geschlossenen Notch.</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>Kurse in der geschlossenen Notch</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>Coins automatisch wechseln</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>Zwischen deinen Coins wechseln. Aus: Die Anzeige bleibt bei dem Coin, den du gewählt hast</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>Wechselintervall</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>Zeit zwischen zwei Coin-Wechseln</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>Marktdaten</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Kurse kommen von Lumriks Kursdienst (dieselbe zwischengespeicherte Datei für alle; es werden weder eine Coin-Liste noch eine Kennung gesendet), mit direkt abgefragten Börsen als Reserve. DEX-Token werden über ihre On-Chain-Handelspaare bewertet.</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Kurse kommen direkt von den Börsen. DEX-Token werden über ihre On-Chain-Handelspaare bewertet.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>Wie oft Kurse aktualisiert und Preisalarme geprüft werden</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Preisalarme</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>Eine Münze und ihr Kurs neben der Notch, solange sie geschlossen ist</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>Preise zeigen</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>Den Preis in Weiß oder die Änderung des Tages: grün, wenn er stieg, rot, wenn er fiel</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>Krypto-Aktualisierungsintervall</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>Währungen suchen</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>tauscht</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Kurs nicht verfügbar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche …</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
</context>
<context>
    <name>lumrik::DownloadNotificationSettingsRows</name>
    <message>
        <source>Choose the folder your browser saves downloads to</source>
        <translation>Wähle den Ordner, in dem dein Browser Downloads speichert</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>Wenn ein Download fertig ist, mit „Zur Dateiablage hinzufügen“ und „Im Ordner zeigen“</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>Aus: Lumrik kann diesen Ordner nicht lesen. Prüfe seine Berechtigungen oder wähle einen anderen Ordner</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Aus, bis Lumrik diesen Ordner sehen darf</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Lumrik diesen Ordner sehen lassen</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrik liest nur Name, Größe und Vorschau neuer Dateien in deinem Download-Ordner, um das Banner zu zeigen.</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrik kann diesen Ordner nicht sehen</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>Prüfe die Berechtigungen des Ordners oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Nichts verlässt deinen Computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>Downloads verwenden</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern …</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>Wähle einen anderen Ordner oder kehre zu Downloads zurück</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1. Lumrik liest hier nur Name, Größe und Vorschau neuer Dateien, und nichts verlässt deinen Computer.</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>Währungen tauschen</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>Währungen suchen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>Umrechnen von %1</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>Umrechnen in %1</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>VON</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>NACH</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>Dateiablage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>Alle Dateien aus der Dateiablage entfernen</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>Loslassen zum Hinzufügen</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>Die Dateiablage ist leer</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>Zieh Dateien auf die Notch, um sie griffbereit zu haben</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Sie bleiben hier, bis du Lumrik beendest</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>Zufall an</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>Zufall aus</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Einen wiederholen</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>Wiederholen an</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Alle wiederholen</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>Wiederholen aus</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>15 Sekunden zurück</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>15 Sekunden vor</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>Liedtext ausblenden</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>Liedtext zeigen</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Es läuft nichts</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>Spiel etwas in einem Musikplayer ab,
dann erscheint es hier.</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>Läuft gerade, %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Läuft gerade, %1, %2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>Einen</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>An</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>Gesichtsscan</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>Keine Kamera gefunden. Klappe den Deckel auf oder schließe eine Kamera an.</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>Das hat zu lange gedauert. Versuche es erneut bei gleichmäßigem Licht, etwa eine Armlänge vom Bildschirm entfernt.</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>Die Einrichtung wurde abgebrochen, weil der Bildschirm gesperrt wurde.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Etwas ist schiefgelaufen. Versuche es erneut.</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>Dein Konto kann die Kamera nicht öffnen (meist fehlt ihm die Gruppe video).</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Gesichtsentsperrung einrichten</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>Dein Anmeldepasswort</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>Zum Einrichten eines Gesichts wird das Passwort abgefragt, mit dem du dich anmeldest. Das System prüft es; Lumrik speichert es nicht.</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Anmeldepasswort</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Kamera: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>Gesichtsentsperrung ist bereit</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>So startest du sie auf dem Sperrbildschirm.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Dein Gesicht</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>Gesichtsentsperrung erlauben</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Gesichtsentsperrung überspringen</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>Überspringen schaltet die Gesichtsentsperrung aus. Dein Gesicht bleibt gespeichert, sodass du später abschließen kannst, indem du sie unter Einstellungen › Sperrbildschirm einschaltest.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>Prüfe, was die Gesichtsentsperrung braucht …</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>Richte zuerst dein Gesicht ein.</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>Alles, was die Gesichtsentsperrung braucht, ist vorhanden.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>Mit deinem Gesicht entsperren</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>Komm zurück an deinen Computer, schau ihn an und blinzle einmal.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Bleibt auf diesem Computer</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>Deine Gesichtsvorlage liegt in deinem Anmelde-Schlüsselbund. Es wird nichts hochgeladen.</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>Kamera für ein paar Sekunden</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>Nur wenn du zum Sperrbildschirm zurückkommst. Eine gewöhnliche Kamera hat keinen Tiefensensor, daher ist das eine Bequemlichkeit, kein Fingerabdruckleser.</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Gesichtsentsperrung einrichten</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrik hat keinen Zugriff auf die Kamera.</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>Zuerst dein Anmeldepasswort</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrik prüft, ob dir dieses Konto gehört, bevor es dein Gesicht speichert. Das Passwort wird nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Anmeldepasswort</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>Schau in die Kamera</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>Bewege den Kopf langsam in einem kleinen Kreis.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Kamera wird gestartet …</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1&#xa0;% fertig</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>Dein Gesicht ist gespeichert.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Fast geschafft</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>Die Gesichtsentsperrung braucht noch eine Berechtigung, bevor sie starten kann.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>Gesichtsentsperrung ist eingeschaltet</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>Schau auf dem Sperrbildschirm auf deinen Computer und blinzle einmal. Du kannst das jederzeit unter Einstellungen › Sperrbildschirm ändern.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>Drücke auf dem Sperrbildschirm zweimal schnell Ctrl, ohne eine andere Taste.</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>Sie startet auch von selbst</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>Wenn du an deinen Computer zurückkommst, schaut sie von selbst nach dir.</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>Dann einmal blinzeln</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>Sobald dein Gesicht erkannt ist, entsperrt ein Blinzeln deine Sitzung.</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Zweimal Ctrl drücken</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Lumrik wohnt jetzt in deiner Notch. So erreichst du es.</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>Fahre über die Notch, um sie zu öffnen. Bewege den Zeiger weg, um sie zu schließen.</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>Drücke %1 an beliebiger Stelle, um sie zu öffnen oder zu schließen.</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>Das Tray-Symbol öffnet die Einstellungen, Alarme und diese Tour erneut.</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>Klicke auf die Glocke bei einem Coin oder einer Aktie, um einen Preisalarm zu setzen.</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>Ausgelassen: %1. Du kannst sie jederzeit unter Einstellungen › Datenschutz einschalten.</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Lumrik-Tour</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>Zeigt den vorherigen Schritt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>Beendet die Tour und öffnet die Einstellungen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>Tour überspringen</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>Beendet die Tour. Esc tut dasselbe.</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>Beendet die Tour.</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>Zeigt den nächsten Schritt.</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <comment>the stop&apos;s title, where it is in the tour (Part 2 of 5), what the button does</comment>
        <translation>%1, %2. %3</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeController</name>
    <message>
        <source>The charger was unplugged, so your computer can sleep again</source>
        <translation>Das Ladegerät wurde getrennt, dein Computer kann wieder in Bereitschaft gehen</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>Der Akku ist unter %1&#xa0;%, dein Computer kann wieder in Bereitschaft gehen</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Dein Computer kann wieder in Bereitschaft gehen</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>Wachhalten beendet</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>1 Stunde mehr</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>Wachhalten wurde nicht gestartet</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>Der Akku ist unter %1&#xa0;%. Schließe das Ladegerät an oder ändere das unter Einstellungen › Extras</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>Dein Computer hat es gerade nicht erlaubt. Versuche es gleich noch einmal</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Dein Computer bleibt wach</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>Bis du es ausschaltest</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>Wachhalten ist aus</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>Hier läuft weder logind noch eine Sitzungsverwaltung, die den Ruhezustand aufhalten kann. Melde dich in einer vollständigen Desktop-Sitzung an</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>Das System hat deinem Konto verweigert, den Ruhezustand aufzuhalten. Frage deine Administration</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wachhalten</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>Solange es an ist, geht dein Computer nicht von selbst in Bereitschaft. Das Zuklappen des Deckels kann ihn trotzdem in Bereitschaft versetzen. Auch im Menü des Tray-Symbols.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>Heute oder, wenn die Uhrzeit schon vorbei ist, morgen</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>Bildschirm eingeschaltet lassen</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>Wenn aus, kann der Bildschirm trotzdem abdunkeln und sich ausschalten, während der Computer wach bleibt</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Akkustand</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>Bei niedrigem Akkustand beenden</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>Endet im Akkubetrieb unter diesem Stand</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>Beim Trennen vom Strom beenden</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>Endet, wenn das Ladegerät getrennt wird</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>In der Notch zeigen</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>Eine Tasse und die Restzeit in der geschlossenen Notch, solange es an ist</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>Wachhalten von überall ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>Verhindert, dass dein Computer von selbst in Bereitschaft geht</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Ein, bis du es ausschaltest</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>Ein · noch %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>Der Sperrbildschirm deines Desktops zeigt nichts von anderen Programmen, daher bleiben diese aus.</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>Auf dem Sperrbildschirm zeigen</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>Nicht verfügbar: Über dem Sperrbildschirm dieses Desktops kann nichts angezeigt werden</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>Musiksteuerung auf dem Sperrbildschirm</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>Der Sperrbildschirm deines Desktops zeigt die eigene Steuerung des Players</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Gesichtsentsperrung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>Für diese Kamera einrichten …</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>Erneut einrichten</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Einrichten …</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>Automatisch starten, wenn du zurückkommst</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>Den Zeiger bewegen, eine Taste drücken oder den Bildschirm aufwecken startet einen kurzen Scan</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Dein Gesicht</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>Märkte</translation>
    </message>
</context>
<context>
    <name>lumrik::MediaKeyNotificationView</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>Liedtext wird geladen</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Kein Liedtext</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicSettingsContent</name>
    <message>
        <source>When on, browser playback only appears for music services (%1, and more). Music apps are unaffected.</source>
        <translation>Wenn eingeschaltet, erscheint Wiedergabe im Browser nur bei Musikdiensten (%1 und weitere). Musik-Apps sind nicht betroffen.</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Funktioniert mit Spotify, anderen Musik-Apps und Musikseiten in deinem Browser, automatisch erkannt. Du musst keine App auswählen.</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>Musikmodul</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>Den Musikplayer in deiner Notch zeigen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>Liedtext-Taste zeigen</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>Synchronisierte Liedtexte, nur beim Anzeigen geladen</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>Ausgabegerät-Taste zeigen</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>Auf der Musikseite wählen, wo der Ton spielt</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>Wiedergabe automatisch erkennen</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>Zu Musik wechseln, wenn eine Wiedergabe erkannt wird</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>Wiedergabe im Browser</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>Nur Musikseiten</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>Videos und andere Seiten in deinem Browser ignorieren</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicVolumeButton</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, stumm</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>Die Lautstärke dieser Ausgabe lässt sich von diesem Computer nicht ändern</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>Für diese Ausgabe nicht verfügbar</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>Schaltet den Ton wieder ein</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>Schaltet den Ton stumm</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>Ausgeblendet: Lumrik zeigt sich nur auf dem eingebauten Bildschirm</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>Eingebauter Bildschirm mit Kamera-Notch</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>Eingebauter Bildschirm</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Hauptbildschirm</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>Externer Bildschirm</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>Die Insel schwebt knapp unter der Mitte des oberen Rands. Lege Größe und Position jedes Stils oben unter Größe &amp; Position fest. Bildschirme, die du nicht eingestellt hast, zeigen die Notch auf einem Bildschirm mit Kamera-Notch oder sonst auf dem Hauptbildschirm.</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>Stil auf %1</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>Nur auf dem eingebauten Bildschirm</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>Andere Bildschirme zeigen nichts, solange der eingebaute Bildschirm an ist. Bei geschlossenem Deckel gelten die Einstellungen oben</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>Bei %1 im Akkubetrieb</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>Live-Aktivitäten</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>Was die geschlossene Notch zeigt, während es passiert. Ein ausgeschalteter Schalter beendet diese Prüfung ganz.</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>Uhren-Timer</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Aus, bis Lumrik Lesezugriff erhält</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrik kann deine Uhren-Timer nicht lesen</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>Dein Computer muss Lesezugriff auf den Ordner der Uhren-Timer erlauben. Öffne ihn, gib Lumrik Lesezugriff und komm dann zurück.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>Lautstärke und Helligkeit</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>Die Stufe zeigen, während du sie änderst</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>Den Akkustand zeigen, wenn du das Ladegerät anschließt</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>Akkuwarnungen</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>Erscheinen als Mitteilung unter der Notch, mit deinem Mitteilungston.</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Ladegerät getrennt</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>Wenn dein Computer in den Akkubetrieb wechselt</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Niedriger Akkustand</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>Wenn der Akku am Ladegerät voll ist</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>Zählt die Timer herunter, die in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik liest nur die Timer in diesem Ordner.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>Mitteilung schließen</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>Alle Module sind aus</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>Schalte in den Einstellungen ein Modul ein.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>Abgelegte Dateien konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationBannerSettingsGroup</name>
    <message>
        <source>Banners</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price Alerts and Calendar.</source>
        <translation>Erscheinen in oder unter der Notch, sobald sie passieren. Preisalarme und Meeting-Erinnerungen stellst du unter Preisalarme und Kalender ein.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>Mitteilungston</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>Ertönt, wenn eine Mitteilung erscheint</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Testmitteilung</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>Zeigt ein Beispielbanner unter der Notch, mit seinem Ton</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>Preisalarme und Meeting-Erinnerungen erscheinen unter der Notch. Der Ton folgt der Lautstärke der Ereignisklänge deines Desktops. Er bleibt still, wenn Ereignisklänge aus sind.</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>Preisalarme und Meeting-Erinnerungen erscheinen unter der Notch. Der Ton folgt der Lautstärke der Ereignisklänge deines Desktops. Ereignisklänge sind in den Toneinstellungen deines Desktops aus, daher bleibt er still.</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Dies ist eine Lumrik-Mitteilung</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>So sehen Preisalarme und Meeting-Erinnerungen aus</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Gesichtsentsperrung überspringen</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Lumrik jetzt nutzen</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>Tour überspringen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>Tour schließen</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Willkommen bei Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>Ganz nach deinem Geschmack</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>Wähle, was in deiner Notch wohnt. Du kannst all das später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>Coins, denen du folgst</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Umrechner</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Tray-Symbol</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertBellButton</name>
    <message>
        <source>Set a price alert</source>
        <translation>Preisalarm setzen</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>Preisalarme, %1 aktiv</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>Alarm für %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>jetzt %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>Einmal benachrichtigen, dann den Alarm als ausgelöst behalten</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>Jedes Mal benachrichtigen, wenn der Preis das Ziel kreuzt, höchstens einmal pro Stunde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Zielpreis</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>Alarm setzen</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>Mitteilungen sind aus, daher erscheinen Alarme nur unter der Notch.</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>Alarm neu aktivieren</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Alarm löschen</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholt</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>Kopfhörer &amp; Bluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>Um deine Kopfhörer und Lautsprecher mit ihrem Akkustand zu zeigen, sobald sie sich verbinden.</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>Download-Banner</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>Um zu melden, wenn ein Download fertig ist. Nur Name, Größe und Vorschau neuer Dateien werden gelesen.</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>Wartet auf eine Antwort</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privat von Grund auf</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>Kurse, Musik und deine Notch funktionieren ganz ohne Berechtigung.</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>Nur gefragt, wenn nötig</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>Schaltest du die Gesichtsentsperrung, den Fensterwechsler oder einen Preisalarm ein, sagt Lumrik zuerst, wozu es eine Berechtigung braucht.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Bleibt auf diesem Computer</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>Deine Dateien, Musik, Kalender und Kamera bleiben auf diesem Computer. Kurse sind öffentliche Marktdaten, abgerufen ohne Konto.</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>Ein paar Berechtigungen</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>Kurse, Musik und deine Notch brauchen keine. Diese Funktionen sind eingeschaltet und brauchen dein OK, um zu funktionieren.</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>Deine Dateien, Musik, Kalender und Kamera bleiben auf diesem Computer</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonyme Nutzungszahlen teilen</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>Ein paar Zahlen, etwa welche dieser Seiten angezeigt wurden, helfen, Lumrik zu verbessern. Nichts, was du liest, abspielst oder tippst, ist darin enthalten.</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>Einstellungen › Datenschutz zeigt alle Berechtigungen und wo du sie änderst.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>Vorerst aus</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>Überspringst du hier eine Berechtigung, bleibt sie aus, bis du sie unter Einstellungen › Datenschutz einschaltest, wo alle Berechtigungen stehen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a permission&apos;s row as a screen reader reads its answer: the permission, the answer</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ProgressBarView</name>
    <message>
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>Bildschirm wird gesperrt …</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>Wechsel in Bereitschaft …</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>%n App wird beendet, dann Bereitschaft …</numerusform>
            <numerusform>%n Apps werden beendet, dann Bereitschaft …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>%n App wird beendet, dann Bildschirmsperre …</numerusform>
            <numerusform>%n Apps werden beendet, dann Bildschirmsperre …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>%n App wird beendet …</numerusform>
            <numerusform>%n Apps werden beendet …</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>In %n s. Drücke %1, um sofort fortzufahren</numerusform>
            <numerusform>In %n s. Drücke %1, um sofort fortzufahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>Noch %1 von %2 …</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>eine App</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Warte auf %1</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>Warte auf %1 und %n weitere</numerusform>
            <numerusform>Warte auf %1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>Eventuell wird nach dem Speichern gefragt. Nichts wird zwangsweise beendet</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>Trotzdem Bereitschaft</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>Trotzdem sperren</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>Keine Apps zu beenden</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>Dateimanager, Lumrik und die Apps, die du offen hältst, bleiben</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>%n App beendet</numerusform>
            <numerusform>%n Apps beendet</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>Der Computer ist nicht in den Ruhezustand gegangen</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>Das System hat den Ruhezustand abgelehnt. Nutze das Ausschalten-Menü deines Desktops</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>Alle beenden &amp; Bereitschaft</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>Apps werden wie mit ihrer Schließen-Taste gebeten, sich zu beenden: Fragt eine nach dem Speichern, bleibt der Computer wach, bis du antwortest, und nichts wird je zwangsweise beendet. Schließe das Banner, um wach zu bleiben. Dateimanager und Lumrik bleiben immer offen.</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>Alle offenen Apps mit einem Kurzbefehl beenden, dann den Computer in Bereitschaft versetzen</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>Sobald alle Apps beendet sind, geht der Computer in Bereitschaft</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>Der Bildschirm schaltet sich aus und wird gesperrt, während Downloads und Musik weiterlaufen</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>Nur die Apps beenden</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>Drücke ihn während des Countdowns erneut, um nicht zu warten</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Nach dem Beenden</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>Keine andere App läuft</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>Eine laufende App hinzufügen</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Offen lassen</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>Hier aufgeführte Apps laufen weiter</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>%1 auch beenden</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>Letzte Farben</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>Letztes Paar: %1 nach %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>Update empfohlen</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>Diese Lumrik-Version ist veraltet. Ein Update bringt die neuesten Korrekturen.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>Erlauben …</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Lumrik-Einstellungen</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>Deine Notch teilen</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>Ein Bild deiner Notch für X oder wo immer du willst.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>Den gerade laufenden Titel zeigen</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>Auf X posten</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern …</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>Die Karte zeigt den gerade laufenden Titel. Alles andere darauf sind öffentliche Marktkurse oder Beispiele.</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>Auf der Karte stehen nur öffentliche Marktkurse und Beispiele: Kalender und Musik zeigen einen erfundenen Tag und Titel.</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>Karte speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>Vorschau der Karte: die Notch auf ihrer Seite „%1“</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>Vorschau der Karte: die Notch auf ihrer Seite „%1“, mit %2</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>Bild kopiert – füge es in deinen Post ein (Ctrl+V).</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>Bild kopiert.</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>Bild gespeichert.</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>Das Bild konnte nicht erstellt werden. Versuche es erneut.</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>Nicht kopiert. Kopiere noch einmal.</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>Deine Notch teilen</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>Chart ist offline</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Kurschart</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>Aktien</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>Deine Aktien</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>Aktien suchen</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>Per Name oder Symbol hinzufügen, etwa Apple oder 0700.HK</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>Aktien in der geschlossenen Notch</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>Aktien reihen sich in den Wechsel der Coins in der geschlossenen Notch ein.</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>Aktienkurse in der geschlossenen Notch</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>Eine Aktie und ihre Änderung in der geschlossenen Notch</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>Börsendaten</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>Kurse kommen von Yahoo Finance, abgefragt von diesem Computer, mit Lumriks Kursdienst als Reserve; sie werden nur aktualisiert, solange die Börse einer Aktie offen ist. Die meisten Börsen außerhalb der USA sind etwa 15 Minuten verzögert. Die letzten Kurse bleiben auf diesem Computer, daher erscheinen sie auch offline.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>Wie oft offene Märkte aktualisiert und Aktienalarme geprüft werden</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>Aktienalarme</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>Setze einen Alarm mit der Glocke auf der Seite einer Aktie. Alarme folgen dem Schalter „Preisalarme“ auf der Seite Preisalarme.</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>Noch keine Aktien</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>Suche unten, um eine hinzuzufügen.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>Deine Liste ist voll</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>Entferne eine Aktie, um eine weitere hinzuzufügen.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche …</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>Die Suche ist gerade nicht verfügbar</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Gefolgt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>Keine Aktienalarme</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>Werde benachrichtigt, wenn eine Aktie einen Preis kreuzt</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>Alarm bei</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Alarm löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>Aktien-Aktualisierungsintervall</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>Diagrammzeitraum</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Öffnet die Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Umwandeln in</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>Aus der Dateiablage entfernen</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>Dateiablage leeren</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>Dauerte zu lange</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Zu groß</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>Nicht umgewandelt: Das Dokument hat mehr als %1 Seiten.</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>Umwandlung abgebrochen: Sie dauerte länger als eine Stunde.</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>Umwandlung abgebrochen: Das Ergebnis würde zu viel Speicherplatz belegen.</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1+ Seiten</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>Aus der Watchlist entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>Schon in deiner Watchlist</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>Zur Watchlist hinzufügen</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, in der Watchlist</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>Noch keine Coins. Füge unten einen hinzu, um ihn in deiner Notch zu sehen.</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>WATCHLIST</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>Watchlist</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>Coin hinzufügen</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>Ziehe Coins, um sie neu zu ordnen. Die Suche findet Coins an großen Börsen und Token an dezentralen Börsen.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 von %2 Coins</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>Watchlist ist voll</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Coin per Name oder Symbol hinzufügen</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche …</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Beliebt</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Willkommen bei Lumrik</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>Deine Notch hat endlich eine Aufgabe: Krypto, Aktien und deine Musik – einmal drüberfahren genügt.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Märkte</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>Kurse und ein 1-Tages-Chart für die Coins und Aktien, denen du folgst.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>Cover und Steuerung für alles, was gerade läuft.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>Währungen und deine Coins, umgerechnet mit einmal Drüberfahren.</translation>
    </message>
</context>
</TS>
