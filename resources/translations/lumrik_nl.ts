<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>Zet de bovenkant van je scherm aan het werk: crypto- en aandelenkoersen, een omrekenaar, je muziek, je klembord, een agenda en een bestandenlade.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>Rondleidingen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Welkomstrondleiding</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>Toon de introductie en de toestemmingsstappen opnieuw.</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>Rondleiding opnieuw</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>Notch-rondleiding</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>Toon de rondleiding door de notch opnieuw.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Delen…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>Deel je notch</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>Een afbeelding van je notch om te delen, met voorbeeldprijzen en niets van je eigen gegevens.</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>Opladen</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Niets gevonden voor ‘%1’.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Zoeken is nu niet beschikbaar. Probeer het zo opnieuw.</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>Je lijst is vol. Verwijder een aandeel om er een toe te voegen.</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>Aandelen, ETF’s en indexen van beurzen wereldwijd.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>Geen aandelen gevonden voor ‘%1’.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Zoeken is nu niet beschikbaar. Probeer het zo opnieuw.</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>Nu %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>Nu %1.</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>Opnieuw na een stijging boven %1</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>Opnieuw na een daling onder %1</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>Wacht: koersen worden getoond in %1, deze melding is in %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>Geschatte koers · nu ongeveer %1. Gaat af zodra actuele wisselkoersen geladen zijn.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>Actief · nu %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1 staat al onder die prijs.</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1 staat al boven die prijs.</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>Je kunt tot %n melding bewaren.</numerusform>
            <numerusform>Je kunt tot %n meldingen bewaren.</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>De melding kon niet worden bewaard.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu herstarten</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Herstart Lumrik om %1 te gebruiken.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Toegang geven</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Browsertoegang</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>Oplader losgekoppeld</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>Op batterij, %1%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>Batterij zeer laag</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>Nog %1%. Sluit binnenkort je oplader aan</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Volledig opgeladen</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>Je kunt de oplader loskoppelen</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessory</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Bluetooth-apparaat</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>Case geopend</translation>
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
        <translation>Links en rechts</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik kan zien welk tabblad speelt in %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Sta Lumrik toe te zien welk tabblad speelt in %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Geblokkeerd voor %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Open Chrome, Chromium of Brave om hun status te zien</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>Vandaag geen afspraken meer</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Geen afspraken</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>Geen afspraken met tijd</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>Toont wat volgt</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>Toont %1, %2</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>Afspraak toegevoegd</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>Kies in Instellingen een agendamap waarin Lumrik kan schrijven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>Deze versie kan geen agendabestanden lezen.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>De afspraak kon niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 meer</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>%1 hele dag</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>Klik om een afspraak toe te voegen</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>Nieuwe afspraak om %1</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>Deelnemen aan %1-vergadering</translation>
    </message>
    <message>
        <source>today</source>
        <translation>vandaag</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>met afspraken</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ga naar vandaag</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Vorige week</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Volgende week</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>Terug naar wat volgt</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>Openen in Agenda</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>Toont de volgende afspraak weer</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>Toont details</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>Hele dag: %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>over %1 min</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>over %1 u</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>over %1 u %2 min</translation>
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
        <translation>Niet geopend: xdg-open ontbreekt. Installeer xdg-utils</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>Niet geopend: kies een standaardwebbrowser in de instellingen van je bureaublad</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>Niet geopend: de vergaderapp is niet gestart. Controleer of hij geïnstalleerd is</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>Begint nu</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>De vergadering is niet geopend</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>Titel van de afspraak</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>15 minuten eerder</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>15 minuten later</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Zet de afspraak in je standaardagenda</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>Agendamappen kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>Agenda is niet beschikbaar</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>Zie je dag in de notch</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>Geen van de gekozen mappen kan worden gelezen. Kies ze opnieuw in Instellingen › Agenda.</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>Je volgende vergadering met een knop om deel te nemen, in één oogopslag. Kies de mappen waarin je agenda’s synchroniseren; afspraken blijven op deze computer.</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>Agendamappen kiezen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>Vandaag en morgen</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>Kies de mappen waarin je agenda’s synchroniseren om je afspraken in de notch te zien</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>Geen van de gekozen mappen kan worden gelezen</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>Nieuwe afspraken en uitnodigingen</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>Uitnodigingen die een van je adressen heeft afgewezen, worden verborgen.</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>Nieuwe afspraken toevoegen aan</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>De agenda waarin de notch nieuwe afspraken schrijft</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>Je adressen</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>jij@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>E-mailadressen waar uitnodigingen naartoe gaan, gescheiden door komma’s</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>Afspraken komen uit elke gekozen map. Afgewezen uitnodigingen worden verborgen.</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>Afspraken tonen voor</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>Afspraken van morgen verschijnen onder die van vandaag</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Vergaderingen</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom, Microsoft Teams en Webex openen in hun apps als die geïnstalleerd zijn, anders in je browser. Google Meet opent altijd in de browser.</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Vergaderherinneringen</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>Een banner onder de notch 5 minuten voor een videogesprek en bij de start, met een knop om deel te nemen</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>Vergaderingen in hun apps openen</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>Deelnemen opent de vergaderapp in plaats van de browser</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>Er het meeste uithalen</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrik leest agendamappen op deze computer, dus elk account dat in een ervan synchroniseert verschijnt: Google, Microsoft Exchange en Outlook.com, iCloud, Yahoo, Nextcloud en andere CalDAV-servers, en geabonneerde agenda’s. Stel vdirsyncer (of een ander CalDAV-synchronisatieprogramma) in om een account naar een map te synchroniseren en voeg die map hierboven toe.</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>Koppel je accounts</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Synchroniseer Google, Outlook of andere accounts naar een agendamap</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>Ondersteunde vergaderlinks</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom, Google Meet, Microsoft Teams, Webex en FaceTime, gevonden in de link, locatie of notities van een afspraak</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>Kies een agendamap</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Map toevoegen…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrik leest de .ics-bestanden in deze mappen (de vdir-indeling van vdirsyncer en khal) om je afspraken in de notch te tonen. Ze worden nergens naartoe gestuurd.</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>Agendamappen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>Gevonden op deze computer: %1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>Eerste beschrijfbare agenda</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>Leest %n map</numerusform>
            <numerusform>Leest %n mappen</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Verwijder %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Voeg %1 toe</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>Aan agenda toevoegen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Samenvatten</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Opschonen</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1, hele dag</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>Niet gekopieerd</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>Het bureaublad gaf Lumrik het klembord niet. Kopieer opnieuw.</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>Afbeelding %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + nog %2</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>Beveiligde weblink</translation>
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
        <translation>%1 en nog %2</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>Lange tekst</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln teken</numerusform>
            <numerusform>%Ln tekens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>Tekst lezen…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>Leest de tekst in deze afbeelding op deze computer en kopieert hem</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>Tekst in afbeelding</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Afspraak</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>Aan agenda toegevoegd</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestie</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>Deze taal kan op deze computer niet worden vertaald.</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>Deze tekst kon niet worden vertaald.</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>Geen tekst gevonden in deze afbeelding.</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Sta Lumrik toe je agenda’s te gebruiken en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>Geen agendamap om afspraken aan toe te voegen.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>De afspraak kon niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>‘%1’ aan agenda toevoegen?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>Vertalen uit het %1?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>Deze JSON opschonen?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>Kopieert het netjes ingesprongen</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>Deze link opschonen?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>Kopieert hem zonder tracking</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>Deze afbeelding kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>Installeer het pakket %1 om %2 naar %3 te vertalen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1: de optie ‘%2’ heeft een waarde nodig</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1: onbekende optie ‘%2’ (zie ‘%1 --help’)</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1: ‘%2’ en ‘%3’ kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>De notch van het scherm onder de aanwijzer openen of sluiten (start Lumrik als het niet draait)</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>Het instellingenvenster tonen</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>Het draaiende Lumrik afsluiten</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>Ook de startstappen en andere details tonen</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>De versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>Gebruik: %1 [OPTIE]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>Een notch boven aan elk scherm: koersen, muziek, bestanden en snelle hulpmiddelen.</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>Opnieuw gestart terwijl het draait, geeft Lumrik het verzoek door aan de draaiende kopie en stopt.</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>Alles afsluiten &amp; slaapstand, zoals de sneltoets, zolang de sneltoets aan staat</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>Wakker houden aan- of uitzetten, zoals de sneltoets, zolang de sneltoets aan staat</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>Een kleur van het scherm kiezen, zoals de sneltoets van de kleurkiezer, zolang de sneltoets aan staat</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1: kan niet starten zonder beeldscherm (DISPLAY is niet ingesteld)</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1: kan niet starten zonder beeldscherm (het X11-beeldscherm ‘%2’ kan niet worden geopend)</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1: Lumrik draait niet</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1: kan niet starten zonder beeldscherm</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1: er is geen sessiebus om een draaiend Lumrik te bereiken</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>Laat los boven de kaart om het te bewaren</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>1 bestand in de bestandenlade</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>%n bestand in de bestandenlade</numerusform>
            <numerusform>%n bestanden in de bestandenlade</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1 bestand · laat los boven de kaart om te bewaren</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n bestand · laat los boven de kaart om te bewaren</numerusform>
            <numerusform>%n bestanden · laat los boven de kaart om te bewaren</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Bestandenlade</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n bewaard</numerusform>
            <numerusform>%n bewaard</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>Voor later bewaren</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>Koersen laden…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Koers niet beschikbaar</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>Wisselkoersen niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>Amerikaanse dollar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Brits pond</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Japanse yen</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Canadese dollar</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Australische dollar</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Zwitserse frank</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>Chinese yuan</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Turkse lira</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Zuid-Koreaanse won</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Braziliaanse real</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Indiase roepie</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Mexicaanse peso</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Singaporese dollar</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Hongkongse dollar</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>Geschatte wisselkoersen</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>Koersen van %1</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik is onverwacht gestopt</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Het crashrapport versturen om te helpen het probleem op te lossen?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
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
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>Grafiek laden</translation>
    </message>
</context>
<context>
    <name>CryptoHeroPrice</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>CryptoPriceStore</name>
    <message>
        <source>Lumrik will keep trying.</source>
        <translation>Lumrik blijft het proberen.</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>Koersen zijn offline</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>Grafiek is offline</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik: notch openen of sluiten</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>De notch van het scherm onder de aanwijzer openen of sluiten</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>Alle open apps afsluiten, daarna slaapstand of vergrendelen zoals ingesteld</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik: alles afsluiten &amp; slaapstand</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>Wakker houden aan- of uitzetten</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik: wakker houden aan of uit</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Een kleur van het scherm kiezen</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik: een kleur kiezen</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 gedownload</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n bestand gedownload</numerusform>
            <numerusform>%n bestanden gedownload</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>Gekopieerd · Plak met Ctrl+V</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>Aan lade toevoegen</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>Alles aan lade toevoegen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>De module voor gezichtsanalyse ontbreekt of is beschadigd (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>Het model van de gezichtskenmerken ontbreekt of is beschadigd (%1)</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>Ontgrendelen met gezicht zit niet in deze versie</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>Het model voor gezichtsherkenning is niet geïnstalleerd (%1)</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>Het model voor gezichtsherkenning is beschadigd (%1)</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>Stel ontgrendelen met gezicht in voor deze camera</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>Je gezicht is nog niet ingesteld met ‘%1’</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Instellen</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>Dat is niet het inlogwachtwoord van dit account.</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>Je wachtwoord kon niet worden gecontroleerd. Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>Je account kan de camera niet openen (meestal is de groep video nodig)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>Niet beschikbaar in deze versie van Lumrik</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>Stel hieronder je gezicht in</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>Stel je gezicht in voor ‘%1’</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>Klaar om aan te zetten</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>Aan. Kijk in de camera als je terugkomt en knipper één keer</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>Aan. Zet ‘Automatisch starten’ aan zodat het naar je kijkt als je terugkomt</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>Kijkt alleen als ‘Automatisch starten’ aan staat</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>Kijk in de camera om te ontgrendelen</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>Ingesteld voor %1</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Ingesteld</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>Duurt een paar seconden: kijk in de camera en beweeg je hoofd in een cirkel</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>Ontgrendelen met gezicht is een gemak, maar zwakker dan je wachtwoord. Het gebruikt een gewone camera: een foto of video van jou, of van iemand die veel op je lijkt, kan je sessie ontgrendelen. Je gezichtssjabloon wordt bewaard in je sleutelbos, waar elk programma dat je uitvoert het kan lezen. Er wordt geen wachtwoord bewaard: bij het instellen van een gezicht wordt één keer om je inlogwachtwoord gevraagd, en het systeem controleert het. Terwijl het scherm vergrendeld is, kijkt de camera telkens een paar seconden, nooit meer dan 20 seconden per vergrendeling of twee minuten per uur, en er wordt nooit een beeld opgeslagen.</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>Aan. Druk op het vergrendelscherm twee keer op Ctrl</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>Druk op het vergrendelscherm twee keer op Ctrl om te ontgrendelen</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>Kijk in de camera om te ontgrendelen, of druk twee keer op Ctrl</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>Stel je gezicht opnieuw in: ontgrendelen met gezicht onderscheidt gezichten nu op een andere manier</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>Gemaakt met een oudere versie van ontgrendelen met gezicht: stel het opnieuw in</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>Je gezicht is ingesteld, maar je sleutelbos is vergrendeld, dus Ontgrendelen met gezicht kan het niet lezen. Ontgrendel de sleutelbos, of meld je af en weer aan</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>Ontgrendelen met gezicht kan je gezicht niet lezen: geen sleutelbos antwoordt. Meld je af en weer aan, of controleer of de sleutelbos van je bureaublad draait</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>Ingesteld, in je sleutelbos, die vergrendeld is</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>Met ‘Automatisch starten als je terugkomt’ uit kijkt het alleen als je twee keer op Ctrl drukt.</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>Met ‘Automatisch starten als je terugkomt’ uit kijkt het niet zolang het scherm vergrendeld is.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>‘%1’ is niet aangesloten. Sluit hem aan of kies Automatisch bij Camera in Instellingen.</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>‘%1’ is niet aangesloten</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>Geen camera beschikbaar</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Camera wordt gestart…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>Ontgrendelen met gezicht kent nu je gezicht. Knipper één keer als je terugkomt bij het vergrendelscherm.</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>Plaats je gezicht midden in de cirkel.</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>Kom iets dichterbij.</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>Zorg dat alleen jouw gezicht in beeld is.</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>Kijk recht in de camera.</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>Beweeg je hoofd langzaam om de cirkel rond te maken.</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>Ga door. Vul de rest van de cirkel.</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>Gelukt.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>Voor het instellen van je gezicht is je inlogwachtwoord nodig.</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>Opslaan in de sleutelbos is mislukt.</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>Je hebt net feedback gestuurd. Probeer het over %n seconde opnieuw.</numerusform>
            <numerusform>Je hebt net feedback gestuurd. Probeer het over %n seconden opnieuw.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>Te veel berichten op dit moment. Je bericht is bewaard; probeer het over een paar minuten opnieuw.</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>Het bericht kon niet worden aangenomen. Maak het korter of zet diagnostiek uit.</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>Versturen lukt nu niet. Je bericht is bewaard; probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>Je lijkt offline te zijn. Je bericht is bewaard; probeer het opnieuw als je verbinding hebt.</translation>
    </message>
</context>
<context>
    <name>FeedbackDiagnosticsCard</name>
    <message>
        <source>, notch %1×%2</source>
        <translation>, notch %1×%2</translation>
    </message>
    <message>
        <source>, built-in</source>
        <translation>, ingebouwd</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>gevraagd</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nooit gevraagd</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2 (een eenrichtingshash, niet de ID zelf)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>Diagnostiek meesturen</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>Helpt ons het probleem sneller te vinden</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>Wat er wordt meegestuurd</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Uitgevouwen</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Ingevouwen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>Altijd verstuurd</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>Type, tekst en je e-mailadres als je dat invult</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Computer model</source>
        <translation>Computermodel</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>Toegevoegd door diagnostiek</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>Diagnostiek (uit, niet verstuurd)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Bezig met lezen…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>Modules aan</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Lokaal model</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Lumrik-logboek</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>Laatste %n regel</numerusform>
            <numerusform>Laatste %n regels</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>Je klembord, agenda, muziek en bestanden worden nooit meegestuurd.</translation>
    </message>
</context>
<context>
    <name>FeedbackKind</name>
    <message>
        <source>Bug</source>
        <comment>Feedback type</comment>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Idea</source>
        <comment>Feedback type</comment>
        <translation>Idee</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>Anders</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>Bedankt!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>Je feedback is onderweg.</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>Nog %n teken</numerusform>
            <numerusform>Nog %n tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback sturen</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>Een bug gevonden of een idee? We lezen elk bericht.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>E-mailadres voor een antwoord (optioneel)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>Dat lijkt geen e-mailadres.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Versturen (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>Wat gebeurde er, en wat had je verwacht?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>Wat zou Lumrik beter maken voor jou?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>Wat wil je kwijt?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wordt verstuurd…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>Altijd cryptokoersen tonen</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>Altijd de muziekspeler tonen</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>De muziekmodule staat uit, dus dit werkt als Auto</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>Muziek tonen tijdens afspelen. De cryptomodule staat uit</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>Muziek tonen tijdens afspelen. Koersen in de gesloten notch staan uit in de crypto-instellingen</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>Muziek tonen tijdens afspelen, anders crypto</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>Alleen activiteiten</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>Alleen behuizing</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>Niets in de gesloten notch tot er iets gebeurt, zoals opladen, een koptelefoon, een timer of het volume. Beweeg over de notch of klik erop om hem te openen</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>Niets in de gesloten notch. Beweeg over de notch of klik erop om hem te openen</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>Zwart bovenaan, overlopend in Liquid Glass naar de onderkant van de open notch</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>De open notch is zwart, zoals de bovenkant van het scherm</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>Het bureaublad accepteerde deze combinatie niet. Misschien gebruikt een ander programma hem.</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>Gesloten notch toont</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>Breedte gesloten notch</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>Verbergen bij volledig scherm</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>De notch schuift weg terwijl een app schermvullend is, zoals een video. Beweeg de aanwijzer naar boven om hem terug te halen</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>Indeling pictogrammen herstellen</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>Indeling pictogrammen</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>Houd een pictogram in de open notch ingedrukt, het tandwiel inbegrepen, om de pictogrammen te verplaatsen</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>Openen &amp; feedback</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>Vertraging bij aanwijzen</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>Wachttijd voordat de notch opent bij aanwijzen</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animatiesnelheid</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>Snelheid waarmee de notch opent en sluit</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>Vertraging bij aanwijzen en animatiesnelheid</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>Systeemvakpictogram &amp; sneltoets</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>Beide zijn optioneel. Zonder systeemvakpictogram opent de tandwielknop van de notch nog steeds Instellingen.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Systeemvakpictogram</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>Open de notch, instellingen en meldingen vanuit het systeemvak</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Algemene sneltoets</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>Open of sluit de notch van overal</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Druk op de sneltoets…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass heeft een compositor nodig (zoals picom of die van je bureaublad): zonder blijft de open notch zwart</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>Alles in de gesloten notch op volle breedte, of zoveel als in de Breedte hieronder past</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>Zoals Volledig: het bovenpaneel wordt niet gemeten, dus alleen de Breedte hieronder maakt de gesloten notch smaller</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>Alleen pictogrammen in de gesloten notch, zo smal mogelijk</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway heeft geen naam voor deze toets</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>Lumrik houdt hem vast in elk venster van deze X11-sessie</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>Het bureaublad wordt gevraagd hem vast te houden…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Het portaal van het bureaublad nam hem niet aan: hij werkt alleen zolang een X11-venster het toetsenbord heeft</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME houdt hem vast als een van zijn eigen sneltoetsen, in elk venster</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>GNOME’s sneltoetsinstellingen ontbreken: hij werkt alleen zolang een X11-venster het toetsenbord heeft</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Toevoegen aan GNOME’s sneltoetsen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>Bureaubladsneltoets</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma houdt hem vast als een van zijn globale sneltoetsen, in elk venster</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>In ~/.config/sway/config</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma nam hem niet aan: hij werkt alleen zolang een X11-venster het toetsenbord heeft</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>Het bureaublad houdt hem via zijn portaal vast, in elk venster</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>Werkt alleen zolang een X11-venster het toetsenbord heeft, tot hij aan GNOME’s sneltoetsen is toegevoegd</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>sway houdt de sneltoetsen vast: voeg deze regel toe aan zijn configuratie en herlaad die</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>Dit bureaublad houdt de sneltoetsen vast: maak er in zijn instellingen een die deze opdracht uitvoert</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>Een eigen sneltoets van het bureaublad die %1 uitvoert; uitgezet wordt hij weer verwijderd</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>sway houdt hem vast: de regel staat in zijn configuratie, voor elk venster</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>Werkt alleen zolang een X11-venster het toetsenbord heeft, tot deze regel in de configuratie van sway staat en sway herladen is</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Deel %1 van %2</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>Zonnige ochtend</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>Voorbeeldartiest</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>Voorbeeldalbum</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Ontwerpreview</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>1-op-1 met Alex</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>Zaal 4</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>Neem het concept van de roadmap en je vragen voor de offsite mee.</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Teamstand-up</translation>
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
        <translation>12 items</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>Laten we de ontwerpreview naar donderdag verplaatsen en de agenda kort houden.</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Maak kennis met Lumrik</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>Beweeg over de notch of klik erop om hem te openen, of druk waar je ook bent op %1.</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>Beweeg over de notch of klik erop om hem te openen.</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>Wissel van pagina</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>Klik op een pictogram om te wisselen tussen markten, muziek, je agenda en meer.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Vensterwisselaar</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>Druk op %1 om alle vensters te zien en laat dan %2 los om te wisselen.</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Ontgrendelen met gezicht</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>Kijk in je camera om te ontgrendelen, of druk twee keer op Ctrl.</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>Zet Ontgrendelen met gezicht aan in Instellingen om je computer met één blik te ontgrendelen.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Alles is klaar</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>Al het andere vind je in Instellingen.</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>Gepauzeerd in energiebesparing</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>Gepauzeerd zolang de computer heet is</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>Gepauzeerd zolang het scherm vergrendeld is</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>Gepauzeerd op batterij</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>Alleen tijdens opladen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>Geen lokaal model</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>Het lokale model is klaar.</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>Dit systeem heeft geen lokaal taalmodel, dus er zijn geen samenvattingen. Aan agenda toevoegen, Opschonen, Vertalen en Tekst uit afbeeldingen kopiëren werken nog steeds.</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>Lokaal model</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligentie</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>Suggesties voor wat je kopieert, in het klembord en de notch</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>Klembordsuggesties</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>Aan agenda toevoegen voor datums, Opschonen voor JSON en links met tracking</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>Voorstellen in de notch</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>Een korte banner voor de nuttigste kopie</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>Tekst uit afbeeldingen kopiëren</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>Leest de tekst in een gekopieerde afbeelding</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>Samenvattingen</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>Lange gekopieerde teksten samenvatten</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>Heeft een lokaal model nodig</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertaling</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>Taalparen komen uit Apertium-pakketten (apertium-eng-spa en dergelijke).</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>Aanbieden om anderstalige tekst te vertalen</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Vertalen naar</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Systeemtaal (%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>Wanneer uitvoeren</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>Het werk van het model pauzeert bij een vergrendeld scherm en in energiebesparing.</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>Modelwerk uitvoeren</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1 is niet gedownload</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>Nog geen vertaaltalen</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>Installeer het pakket %1</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Installeer een Apertium-taalpaar</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>Klembordgeschiedenis staat uit</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>Suggesties verschijnen bij de items in je klembordgeschiedenis</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 uur</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>Tot een tijdstip</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>Tot je het uitzet</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>15 minuten lang</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1 uur lang</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>2 uur lang</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>Tot %1</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>Tot je het uitzet</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wakker houden</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>Wakker houden · aan</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>Wakker houden · nog %1</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitzetten</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Starten bij inloggen</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Lumrik automatisch openen als je inlogt</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Wacht op je toestemming. Sta Lumrik toe in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik kon zichzelf niet aan automatisch opstarten toevoegen. Je kunt het toevoegen in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik kon zichzelf niet uit automatisch opstarten verwijderen. Je kunt het verwijderen in %1.</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>de instellingen voor opstarttoepassingen van je bureaublad</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Automatisch opstarten</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Map voor automatisch opstarten openen</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Beschikbaar in de geïnstalleerde app</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Lumrik openen als je inlogt</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>Kijk naar je computer — of druk twee keer op Ctrl</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>Knipper om te ontgrendelen</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>Niet herkend</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Voer je wachtwoord in</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>Ontgrendelen met gezicht moet opnieuw worden ingesteld</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>Handen van het toetsenbord</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>Ontgrendelen met gezicht niet beschikbaar</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>Kijk naar je computer</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>Ontgrendelen met gezicht, %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Vergrendeld. %1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>Ontgrendelen met gezicht, bezig met scannen</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>Ontgrendelen met gezicht, herkend</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>Sleutelbosbewerking mislukt (status %1).</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 is beschikbaar</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrik is up-to-date</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>Controleren op updates is mislukt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Nog niet gecontroleerd</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Laatst gecontroleerd: %1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Kan niet op updates controleren</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Probeer het later opnieuw</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Je hebt de nieuwste versie</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>Bekijk wat er nieuw is en werk bij</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>Ontwikkelversie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versie %1 (%2)</translation>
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
        <translation>Over Lumrik</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Lumrik verbergen</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrik afsluiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>Volg een munt, aandeel, ETF of index</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>Volg een aandeel, ETF of index</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>Koersen zijn offline. Lumrik blijft het proberen.</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Koersen laden…</translation>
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
        <translation>Normaal</translation>
    </message>
</context>
<context>
    <name>NotchMode</name>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Omrekenaar</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Bestandenlade</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Aandelen</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>Markten</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Bel</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nieuw bericht</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>Netwerk verbonden</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Aandacht</translation>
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
        <translation>%1 px omhoog</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1 px omlaag</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>Aanbevolen: %1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>Aanbevolen formaat gebruiken</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>Formaat gesloten notch</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>De gesloten notch passend maken voor het bovenpaneel</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>Scherm om aan te passen</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>Elk scherm houdt zijn eigen formaat en positie</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>Geen scherm toont het eiland</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>Kies het voor een scherm onder Schermen. Wat je hier instelt, blijft voor dat scherm bewaard</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Verticale positie</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>Formaat &amp; positie</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Eiland</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1 bewaard in de bestandenlade</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>%n bestand bewaard in de bestandenlade</numerusform>
            <numerusform>%n bestanden bewaard in de bestandenlade</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlert</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>Elke keer, hoogstens elke %1</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>Herhaalt · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>Bereikt om %1</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>Bereikt om %1 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1 stijgt boven %2</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1 daalt onder %2</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1 steeg boven %2</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1 daalde onder %2</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Onder</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>Voer een prijs in</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>Moet boven de huidige prijs liggen</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>Moet onder de huidige prijs liggen</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>%1 procent hoger</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>%1 procent lager</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>onveranderd</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Schermopname</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Mediaspelers</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>Bestanden van andere apps</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>Prijsmeldingen als bureaubladmeldingen, getoond zolang er een meldingsdienst draait.</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>Je volgende afspraken en vergaderlinks in de Agenda-module, en afspraken die je vanaf het klembord toevoegt. Lumrik leest de agendamappen die je kiest.</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>Ontgrendelen met gezicht zoekt een paar seconden naar je gezicht op het vergrendelscherm. Beelden worden nooit bewaard.</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>Venstervoorbeelden in de vensterwisselaar, alleen gemaakt zolang die open is. Nooit bewaard.</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>Leest en bedient wat er speelt in je muziekapps en browsers, via de mediaspelerinterface van het bureaublad.</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>Toont koptelefoons en luidsprekers zodra ze verbinden, met hun batterijniveau.</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>Zoekt AirPlay-luidsprekers terwijl je kiest waar het geluid speelt.</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>‘Download voltooid’-banners: de naam, grootte en voorvertoning van nieuwe bestanden.</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>Alleen om timers uit je klok-app te lezen.</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>Lumrik vraagt alleen om een toestemming als je in de welkomsttour op Toestaan klikt, of de functie die haar nodig heeft aanzet of gebruikt, en zegt eerst waarom. Wat deze toestemmingen bereiken, wordt op deze computer gebruikt en nooit ergens heen gestuurd.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>Opent de instellingen van het bureaublad voor deze toestemming</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Bewaard op deze computer</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>Inlogsleutelbos</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>Het gezichtssjabloon van Ontgrendelen met gezicht, in de Secret Service. Programma&apos;s die je uitvoert, kunnen het lezen.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Wat Lumrik leest, wat het verstuurt en wat het bewaart</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Niet nodig</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>Niet gevraagd</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>Instelling tonen</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>Ontgrendelen met gezicht merkt wanneer je terugkomt bij het vergrendelscherm, en de vensterwisselaar gebruikt %1.</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>Bijwerken aanbevolen</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>Deze versie van Lumrik is verouderd</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>het wisselen van vensters</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>het vergrendelen van het scherm</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>het afmelden</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>het sluiten van vensters</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>het uitvoeren van een opdracht</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>het openen van een terminal</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>het maken van schermafdrukken</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>Instellingen konden niet worden gelezen</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>Bewaard als %1; start met standaardwaarden</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>Instellingen worden niet bewaard</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1 is geen bestand waarin Lumrik kan schrijven</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>Instellingen konden niet worden bewaard</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1 is ongewijzigd gebleven: %2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>Een cache kon niet worden bewaard</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>De vorige kopie blijft bewaard: %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>Een bestand kon niet worden bewaard</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>Bewaard als %1; de laatste goede instellingen zijn terug</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1 is geen bestand waarin Lumrik kan schrijven; de laatste goede instellingen worden gebruikt</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>Hoe Lumrik zich op je computer gedraagt</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>Financiën</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>De munten en aandelen die je volgt</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>Koersmeldingen</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>Krijg een melding als een prijs je doel kruist</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>Wat er speelt en waar het vandaan komt</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>Je volgende afspraken in één oogopslag</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>Wat je onlangs kopieerde, één klik verderop</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Omrekenaar</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>Valuta omrekenen in je notch</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Kleurkiezer</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>Kies een kleur op je scherm en kopieer hem</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>Meldingen &amp; HUD’s</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>Live-activiteiten, banners en hun geluid</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Vergrendelscherm</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>Je notch terwijl de computer vergrendeld is, en ontgrendelen met gezicht</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Lokaal model</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>Lokale suggesties voor wat je kopieert</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra’s</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>Handige hulpmiddelen buiten de notch</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Wat Lumrik mag gebruiken, en waarom</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>Versie, rondleidingen, feedback en de kleine lettertjes</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>De instelling ‘%1’ heeft een waarde die Lumrik niet kan gebruiken. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>Deze instellingen komen uit een nieuwere versie van Lumrik. Werk Lumrik bij en importeer ze dan opnieuw.</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>Dit bestand bevat geen instellingen die deze versie van Lumrik kan gebruiken. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>Dit bestand is geen Lumrik-instellingenbestand of is beschadigd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Lumrik-instellingen %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>Je instellingen zijn bewaard</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>Bewaar je instellingen in een bestand</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>Je instellingen zijn geïmporteerd</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>Vervang je huidige instellingen door een bestand dat je exporteerde</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Instellingen exporteren</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Instellingen importeren</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>Instellingen vervangen</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Instellingenbestand</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>Je voorkeuren, volglijst en koersmeldingen in één bestand, om te bewaren of mee te nemen naar een andere computer. Ontgrendelen met gezicht en klembordgeschiedenis zitten er nooit in.</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>Instellingen exporteren…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>Instellingen importeren…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Instellingen exporteren</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Instellingen importeren</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>Je instellingen konden niet worden geëxporteerd</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>Deze instellingen konden niet worden geïmporteerd</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>Je instellingen vervangen door ‘%1’?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>Dit vervangt %1 en je volglijst met %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n munt</numerusform>
            <numerusform>%n munten</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>Dit vervangt %1.</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>Je koersmeldingen worden ook vervangen, door de %1 uit het bestand.</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n melding</numerusform>
            <numerusform>%n meldingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>Je huidige instellingen kun je daarna niet terughalen. Ontgrendelen met gezicht en de schermkeuzes van deze computer blijven zoals ze zijn.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n instelling</numerusform>
            <numerusform>%n instellingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>Mijn notch heeft eindelijk een baan.</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>Crypto, aandelen, muziek en bestanden, helemaal boven aan je scherm.</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>voor Linux</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>Mijn notch heeft eindelijk een baan. 🐦 Lumrik voor Linux</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>Mijn Lumrik-notch.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>Dit is ook de sneltoets die de notch opent. Kies een andere.</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>Dit is ook de sneltoets van Wakker houden. Kies een andere.</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>Dit is ook de sneltoets van Alles afsluiten &amp; slaapstand. Kies een andere.</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>Dit is ook de sneltoets van de kleurkiezer. Kies een andere.</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>Dit is ook de sneltoets van de vensterwisselaar. Kies een andere.</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>Je bureaublad gebruikt deze combinatie voor %1. Kies een andere.</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>Je bureaublad accepteerde deze combinatie niet. Misschien gebruikt een andere app hem.</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Druk op de sneltoets…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 or %2</source>
        <comment>The last of two or more modifier keys, e.g. Meta, Alt or Ctrl</comment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Between modifier keys in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Houd %1 ingedrukt</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Sneltoets: %1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>Druk op de nieuwe toetscombinatie</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Klik om te wijzigen</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gisteren</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n sec. geleden</numerusform>
            <numerusform>%n sec. geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n min. geleden</numerusform>
            <numerusform>%n min. geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n u geleden</numerusform>
            <numerusform>%n u geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n wk geleden</numerusform>
            <numerusform>%n wk geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n mnd geleden</numerusform>
            <numerusform>%n mnd geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n jr geleden</numerusform>
            <numerusform>%n jr geleden</numerusform>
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
        <translation>L %1</translation>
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
        <translation>Vertraagd</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>Gesloten</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>Middagpauze</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>Per %1</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>Aandeel</translation>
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
        <translation>Voeg toe</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>Feedback &amp; ondersteuning</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>Meld een bug, stel een idee voor of stel een vraag</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>Opent het feedbackformulier</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>E-mailadres voor ondersteuning: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>Is dit de echte Lumrik?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>Opent %1 in je browser</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>Crashrapporten delen</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>Niet beschikbaar in deze versie: er wordt niets verstuurd.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback sturen</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>Meld een bug of stel een idee voor</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Als Lumrik crasht, wordt verstuurd wat er in de app misging. Nooit je inhoud.</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonieme gebruikstellingen delen</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>Telt installaties en stappen van de welkomstrondleiding. Niets over jou of deze computer.</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>Niet versturen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik is onverwacht gestopt</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Het crashrapport versturen om te helpen het probleem op te lossen?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>ALLES</translation>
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
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Op updates controleren</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrik laat je weten dat er een nieuwe versie is, maar installeert zelf niets: een kopie die uit een pakket is geïnstalleerd, krijgt updates via je pakketbeheerder.</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>Updates staan uit in deze versie. Een kopie die uit een pakket is geïnstalleerd, krijgt updates via je pakketbeheerder.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch op updates controleren</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>Eén keer per dag naar een nieuwe versie zoeken</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Release-opmerkingen</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>Je volglijst is vol. Verwijder een munt om er een toe te voegen.</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>Munt toevoegen</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>Je bent offline. Zoeken heeft een verbinding nodig.</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>Zoeken is druk, probeer het over een minuut opnieuw.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>Zoeken is nu niet beschikbaar. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>Geen munten gevonden voor ‘%1’.</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populair</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Munt op naam of symbool</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>Aan Markten toevoegen</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>Munt, aandeel, ETF of index</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>Munt</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>DEX-token</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populair</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>Aandeel toevoegen</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>Naam of symbool, zoals Apple of 0700.HK</translation>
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
        <translation>Hoe vaak deze melding je mag waarschuwen</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>Een kruising wordt bevestigd door een tweede meting of een tweede beurs, zodat een korte piek geen melding afgaat. Een eenmalige melding blijft daarna als afgegaan in de lijst tot je hem opnieuw instelt of verwijdert; een herhalende meldt zich weer zodra de prijs is teruggegaan en opnieuw kruist.</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Koersmeldingen</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>Waarschuw me als een munt een prijs kruist</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>Systeemmeldingen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Er draait geen meldingsdienst</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>Nieuwe melding</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Munt</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>Als de prijs is</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Doelprijs</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Melding toevoegen</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>Je meldingen</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Nu %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>Nog geen meldingen</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>Voeg er hierboven een toe of klik op de bel bij een munt in je notch.</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>Deze melding opnieuw instellen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Melding verwijderen</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>Vensterwisselaar</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n venster</numerusform>
            <numerusform>%n vensters</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Geen open vensters</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>Geen vensters die overeenkomen met ‘%1’</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>Vensterwisselaar</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>Je eigen toetsen, naast de eigen wisselaar van het bureaublad, die Super+Tab houdt</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>Niet nodig onder X11: Lumrik vangt je toetsen op voordat de app op de voorgrond ze ziet, en haalt het venster dat je kiest naar voren</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>Niet nodig onder X11: Lumrik neemt Super+Tab over van het bureaublad en haalt het venster dat je kiest naar voren</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>Heeft een X11-sessie nodig</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>Onder Wayland kan de vensterwisselaar zijn sneltoets niet vastleggen.</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Venstervoorbeelden</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>Toont wat er in elk venster staat. Alleen vastgelegd terwijl de wisselaar open is, nooit bewaard of verstuurd</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>Wacht op een X11-sessie. Onder Wayland kan de wisselaar zijn toetsen niet vastleggen</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>Alle vensters in plaats van Super+Tab van het bureaublad, met voorbeelden. Laat Super los om te wisselen</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>Druk op %1 om alle vensters te zien en laat dan %2 los om te wisselen</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Lumrik neemt Super+Tab alleen over zolang de wisselaar aan staat: zet hem uit of sluit Lumrik af en het bureaublad krijgt de sneltoets terug. Voorbeelden worden alleen gemaakt terwijl de wisselaar open is en worden nooit bewaard of verstuurd.</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrik neemt %1 alleen over zolang de wisselaar aan staat, en Super+Tab blijft van het bureaublad. Voorbeelden worden alleen gemaakt terwijl de wisselaar open is en worden nooit bewaard of verstuurd.</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>Elke toets met Ctrl, Alt of Super. Houd %1 ingedrukt en druk nogmaals op %2 om verder te gaan, met Shift om terug te gaan</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>In plaats van Super+Tab van het bureaublad. Super+Shift+Tab gaat terug</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>In de Wayland-sessie van GNOME bereiken je toetsen Lumrik alleen zolang een X11-venster het toetsenbord heeft, en alleen de vensters van X11-programma’s staan in de lijst</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>In de Wayland-sessie van GNOME houdt de eigen vensterwisselaar van het bureaublad Super+Tab vast, en alleen de vensters van X11-programma’s staan in de lijst</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>In deze Wayland-sessie bereiken je toetsen Lumrik alleen zolang een X11-venster het toetsenbord heeft, en alleen de vensters van X11-programma’s staan in de lijst</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>In deze Wayland-sessie neemt Lumrik Super+Tab alleen zolang een X11-venster het toetsenbord heeft, en alleen de vensters van X11-programma’s staan in de lijst</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>De vensterbeheerder houdt %1 vast, dus Lumrik houdt geen toetsen vast: de vensterwisselaar neemt %1 zodra de vensterbeheerder die loslaat. Voorbeelden worden alleen gemaakt terwijl de wisselaar open is en worden nooit bewaard of verstuurd.</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>Hier houdt GNOME’s eigen wisselaar Super+Tab vast: kies Aangepast voor eigen toetsen</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>In de Wayland-sessie van GNOME bereikt Super+Tab Lumrik nooit: GNOME’s eigen wisselaar houdt hem vast. Voorbeelden worden alleen gemaakt terwijl de wisselaar open is en worden nooit bewaard of verstuurd.</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME houdt Super+Tab voor zijn eigen wisselaar</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>Niet nodig onder X11. De vensterbeheerder houdt %1 nu zelf vast, dus Lumrik neemt geen toetsen over</translation>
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
        <translation>Notch sluiten</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>Notch openen</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>Koersmeldingen…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>Welkomstrondleiding…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>Deel je notch…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Feedback sturen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Op updates controleren…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Lumrik afsluiten</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>Uitvoerapparaat</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>Speelt af op %1</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>Uitvoerapparaat</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>AirPlay-luidsprekers aanzetten</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrik kan de geluidsserver de AirPlay-luidsprekers in je netwerk laten vinden, zodat ze rechtstreeks vanaf hier spelen.</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>Luidsprekers die alleen AirPlay 2 spreken, kunnen niet afspelen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>Audio afspelen op</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>Geen uitvoerapparaten</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>Zoeken naar AirPlay…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>Geen AirPlay-luidsprekers gevonden</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Geluidsinstellingen…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>Hier niet ondersteund</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Geluidsinstellingen openen</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>Toont koptelefoons en speakers in de notch zodra ze verbinden, met batterijniveau</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>Bluetooth is niet beschikbaar voor Lumrik</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Sta Bluetooth toe je apparaten te tonen</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrik merkt alleen op dat audioapparaten verbinden en leest hun naam en batterij. Er wordt niets gekoppeld of verbonden.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>Bluetooth staat uit of ontbreekt. Zet het aan in de Bluetooth-instellingen van je computer, dan verschijnen je apparaten zodra ze verbinden.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Niets verlaat je computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>Verbroken verbindingen</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>Verschijnt kort in de notch als een apparaat de verbinding verbreekt</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>Batterij tonen als de case opengaat</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>Je AirPods of Beats, als je de case vlak naast deze computer opent</translation>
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
        <translation>Opent Agenda</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>met videogesprek</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Agenda openen</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>Installeer xdg-utils om deel te nemen</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>Kies een standaardbrowser</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>De vergaderapp is niet geopend</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>Je komende afspraken tonen in de navigatie van je notch</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>Uit: Lumrik kan de gekozen agendamappen niet lezen</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Uit tot je een agendamap kiest die Lumrik mag lezen</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>Kies je agendamap</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrik leest de .ics-bestanden van een agendamap (de map die vdirsyncer of khal bijhoudt) om je afspraken in de notch te tonen.</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>Kies een andere agendamap</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>Lumrik kan de gekozen agendamappen niet lezen. Kies er een die het mag lezen, dan verschijnen je afspraken in de notch.</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>Je afspraken blijven op deze computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Map kiezen…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>Opladen</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nog niets gekopieerd</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>Verborgen terwijl je scherm wordt gedeeld</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>Je klembord komt terug als delen of opnemen stopt.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>‘%1’ losmaken</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>‘%1’ vastzetten</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>Tekst, links, afbeeldingen en bestanden die je kopieert, verschijnen hier.
Kopieën die als geheim gemarkeerd zijn, worden nooit bewaard.</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Losmaken</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Vastzetten</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>, vastgezet</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>Kopieert het naar het klembord</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>Alles behalve vastgezette items wissen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>Bovenaan vastzetten</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>Kopieert het als nieuw item naar het klembord</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Zet de afspraak in je standaardagenda</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>Niets in de geschiedenis</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1 item, vastgezette meegeteld</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n item, vastgezette meegeteld</numerusform>
            <numerusform>%n items, vastgezette meegeteld</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Klembordgeschiedenis</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>Wat je onlangs kopieerde tonen in de navigatie van je notch</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>Vastgezette items blijven tot je ze losmaakt</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>Verbergen bij het delen van je scherm</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>Terwijl je scherm wordt gedeeld of opgenomen, tonen de klembordpagina en haar banners geen van je items</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>De geschiedenis blijft op deze computer, alleen in het geheugen: ze wordt nooit opgeslagen en verdwijnt als Lumrik stopt of de module wordt uitgezet. Kopieën uit wachtwoordbeheerders, en kopieën die het programma waar ze vandaan komen als geheim markeert, worden genegeerd; een wachtwoord dat uit een gewone editor is gekopieerd, wordt als elke tekst bewaard.</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>Munt toevoegen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Verwijder %1</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>Toont de grafiek</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>Volglijst bewerken</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Vastgezet</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Recente kleuren</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Vastzetten</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Losmaken</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopiëren als</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>Klik op de pipet, dan op een willekeurige kleur op je scherm, en plak hem waar je wilt. Esc annuleert. Je recente kleuren staan in de kop van de pagina Klembord, of klik met rechts op de pipet. Ze blijven op deze computer.</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>In de notch tonen</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>Een pipet in de navigatie van je notch. De sneltoets werkt hoe dan ook</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopiëren als</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>Overal een kleur kiezen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>Recente kleuren</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>Je laatste %n kleur. Vastgezette blijven tot je ze losmaakt</numerusform>
            <numerusform>Je laatste %n kleuren. Vastgezette blijven tot je ze losmaakt</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>Kleuren kiezen staat uit: deze Wayland-desktop biedt geen portal voor een kleurkiezer.</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>Kleur kiezen staat uit: dit bureaublad biedt geen kleurkiezerportaal. Installeer op sway en andere wlroots-bureaubladen xdg-desktop-portal-wlr en slurp, laat PipeWire draaien en start Lumrik opnieuw.</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>Op dit bureaublad loopt het kiezen via xdg-desktop-portal-wlr, dat een draaiend PipeWire en een geïnstalleerde slurp nodig heeft.</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>Kies een kleur</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>Geen kleur onder de aanwijzer</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>Rood %1, groen %2, blauw %3</translation>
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
        <translation>Klokken openen</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1, nog 1 timer</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1, nog %2 timers</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wakker houden</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Aan tot je het uitzet</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>Nog %1</translation>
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
        <translation>Speelt nu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Speelt nu, %1, %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>Valuta’s</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>Koersen van fiatvaluta worden dagelijks bijgewerkt en bewaard voor offline gebruik; muntkoersen volgen je verversingsinterval voor crypto.</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Valuta-omrekenaar</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>De omrekenaar tonen in de navigatie van je notch</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Valuta’s</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>Zet er een uit om hem buiten de omrekenaar te laten. Een van beide blijft altijd aan.</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>De munten die je volgt</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>Fiatvaluta’s</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>Dollar, euro en andere wereldvaluta’s</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>Standaardpaar</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>Van valuta</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>Naar valuta</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>Munten toevoegen</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>Geen cryptovaluta gevolgd</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Koersen laden…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>Vorige munt</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>Volgende munt</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>Geschatte koers</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>Grafiek is offline</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>Geen grafiek voor deze token</translation>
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
        <translation>Koersgrafiek</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>Krijg een melding als een munt een prijs kruist</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>1 melding</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n melding</numerusform>
            <numerusform>%n meldingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>Crypto en Aandelen hebben elk een eigen onderdeel in de notch.</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>Munten en aandelen delen één onderdeel, Markten, in de notch. Aandelen verschijnen zodra je er een toevoegt.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Markten</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>Munten en aandelen in je notch</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>Cryptomodule</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>Cryptokoersen tonen in je notch</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>Aandelenmodule</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>Aandelenkoersen tonen in je notch</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>Crypto en aandelen scheiden</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>Twee onderdelen in de notch in plaats van Markten</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>Standaardvaluta voor weergave</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>Gesloten notch</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>Uit: koersen verschijnen alleen als je de notch opent. Muziek en live-activiteiten verschijnen nog steeds in de gesloten notch.</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>Koersen in de gesloten notch</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>Munten automatisch wisselen</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>Wisselen tussen je gevolgde munten. Uit: hij blijft op de munt die je koos</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>Wisselinterval</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>Tijd tussen twee muntwissels</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>Marktgegevens</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Koersen komen van de koersdienst van Lumrik (hetzelfde gecachete bestand voor iedereen; er wordt geen muntenlijst of identificatie verstuurd), met rechtstreeks benaderde beurzen als reserve. DEX-tokens worden geprijsd op basis van hun on-chain handelsparen.</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Koersen komen rechtstreeks van de beurzen. DEX-tokens worden geprijsd op basis van hun on-chain handelsparen.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Verversingsinterval</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>Hoe vaak koersen worden bijgewerkt en koersmeldingen gecontroleerd</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Koersmeldingen</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>Een munt en zijn prijs naast de notch zolang die dicht is</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>Prijzen tonen</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Verandering</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>De prijs in wit, of de verandering van de dag: groen als hij steeg, rood als hij daalde</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>Verversingsinterval voor crypto</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>Valuta zoeken</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>wisselt</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Koers niet beschikbaar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Naar</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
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
        <translation>Kies de map waarin je browser downloads bewaart</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>Als een download klaar is, met ‘Aan lade toevoegen’ en ‘In map tonen’</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>Uit: Lumrik kan deze map niet lezen. Controleer de rechten of kies een andere map</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Uit tot Lumrik deze map mag zien</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Laat Lumrik deze map zien</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrik leest alleen de naam, grootte en het voorbeeld van nieuwe bestanden in je downloadmap, om de banner te tonen.</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrik kan deze map niet zien</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>Controleer de rechten van de map of kies een andere map.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Niets verlaat je computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Map kiezen…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>Downloads gebruiken</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Wijzigen…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Map niet gevonden</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>Kies een andere map of ga terug naar Downloads</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1. Lumrik leest hier alleen de naam, grootte en het voorbeeld van nieuwe bestanden, en niets verlaat je computer.</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>Valuta omwisselen</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>Valuta zoeken</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>Omrekenen van %1</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>Omrekenen naar %1</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>VAN</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>NAAR</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>Bestandenlade</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>Alle bestanden uit de lade verwijderen</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>Loslaten om toe te voegen</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>Niets in de lade</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>Zet bestanden neer op de notch om ze bij de hand te houden</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Ze blijven hier tot je Lumrik afsluit</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>Shuffle aan</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>Shuffle uit</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Eén herhalen</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>Herhalen aan</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Alles herhalen</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>Herhalen uit</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>15 seconden terug</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorige track</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>15 seconden vooruit</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Volgende track</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>Songtekst verbergen</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>Songtekst tonen</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Er speelt niets</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>Speel iets af in een muziekspeler
en het verschijnt hier.</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>Speelt nu, %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Speelt nu, %1, %2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>Eén</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Aan</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>Gezichtsscan</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 procent</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>Geen camera gevonden. Open het deksel of sluit een camera aan.</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>Dat duurde te lang. Probeer het opnieuw bij gelijkmatig licht, op ongeveer een armlengte van het scherm.</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>Het instellen is gestopt omdat het scherm werd vergrendeld.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Er ging iets mis. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>Je account kan de camera niet openen (meestal is de groep video nodig).</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Ontgrendelen met gezicht instellen</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>Je inlogwachtwoord</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>Voor het instellen van een gezicht is het wachtwoord nodig waarmee je inlogt. Het systeem controleert het; Lumrik bewaart het niet.</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Inlogwachtwoord</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Camera: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>Ontgrendelen met gezicht is klaar</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>Zo start je het op het vergrendelscherm.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Je gezicht</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>Ontgrendelen met gezicht toestaan</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Ontgrendelen met gezicht overslaan</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>Overslaan zet ontgrendelen met gezicht uit. Je gezicht blijft bewaard, dus je kunt het later afmaken door het aan te zetten in Instellingen › Vergrendelscherm.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Nodig</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>Controleren wat ontgrendelen met gezicht nodig heeft…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>Stel eerst je gezicht in.</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>Alles wat ontgrendelen met gezicht nodig heeft, is geregeld.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>Ontgrendel met je gezicht</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>Kom terug bij je computer, kijk ernaar en knipper één keer.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Blijft op deze computer</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>Je gezichtssjabloon wordt bewaard in je inlogsleutelbos. Er wordt niets geüpload.</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>Camera een paar seconden</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>Alleen als je terugkomt bij het vergrendelscherm. Een gewone camera heeft geen dieptesensor, dus dit is een gemak, geen vingerafdruklezer.</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Ontgrendelen met gezicht instellen</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrik heeft geen toegang tot de camera.</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>Eerst je inlogwachtwoord</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrik controleert of dit account van jou is voordat het je gezicht opslaat. Het wachtwoord wordt niet bewaard.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Inlogwachtwoord</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>Kijk in de camera</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>Draai je hoofd langzaam in een kleine cirkel.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Camera wordt gestart…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1% klaar</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>Je gezicht is opgeslagen.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Bijna klaar</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>Ontgrendelen met gezicht heeft nog een toestemming nodig voordat het kan starten.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>Ontgrendelen met gezicht staat aan</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>Kijk op het vergrendelscherm naar je computer en knipper één keer. Je kunt dit altijd wijzigen in Instellingen › Vergrendelscherm.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>Druk op het vergrendelscherm twee keer snel op Ctrl, zonder andere toetsen.</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>Het start ook vanzelf</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>Als je terugkomt bij je computer, zoekt het vanzelf naar je.</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>Knipper dan één keer</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>Zodra je gezicht is herkend, ontgrendelt één keer knipperen je sessie.</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Druk twee keer op Ctrl</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>Alles is klaar</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Lumrik woont nu in je notch. Zo kom je erbij.</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>Beweeg over de notch om hem te openen. Beweeg de aanwijzer weg om hem te sluiten.</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>Druk waar je ook bent op %1 om hem te openen of te sluiten.</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>Het systeemvakpictogram opent Instellingen, meldingen en deze rondleiding opnieuw.</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>Klik op de bel bij een munt of aandeel om een koersmelding in te stellen.</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>Uit gelaten: %1. Zet ze op elk moment aan in Instellingen › Privacy.</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Lumrik-rondleiding</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>Toont de vorige stap.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>Beëindigt de rondleiding en opent Instellingen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>Rondleiding overslaan</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>Beëindigt de rondleiding. Esc doet hetzelfde.</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Deel %1 van %2</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>Beëindigt de rondleiding.</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>Toont de volgende stap.</translation>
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
        <translation>De oplader is losgekoppeld, dus je computer kan weer in slaapstand gaan</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>De batterij is onder %1%, dus je computer kan weer in slaapstand gaan</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Je computer kan weer in slaapstand gaan</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>Wakker houden is gestopt</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>Nog 1 uur</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>Wakker houden is niet gestart</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>De batterij is onder %1%. Sluit de oplader aan of wijzig dit in Instellingen › Extra’s</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>Je computer stond het nu niet toe. Probeer het zo opnieuw</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Je computer blijft wakker</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>Tot je het uitzet</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>Wakker houden staat uit</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>Hier draait geen logind of sessiebeheer om de slaapstand tegen te houden. Meld je aan in een volledige bureaubladsessie</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>Het systeem weigerde je account de slaapstand tegen te houden. Vraag het je beheerder</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wakker houden</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>Zolang het aan staat, gaat je computer niet vanzelf in slaapstand. Het deksel sluiten kan hem nog steeds in slaapstand zetten. Ook in het menu in het systeemvak.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>Vandaag, of morgen als dat tijdstip al voorbij is</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>Scherm aan houden</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>Als dit uit staat, kan het scherm nog dimmen en uitgaan terwijl de computer wakker blijft</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Batterijniveau</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>Stoppen bij lage batterij</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>Stopt op batterij onder dit niveau</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>Stoppen bij loskoppelen</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>Stopt als de oplader wordt losgekoppeld</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>In de notch tonen</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>Een kopje en de resterende tijd in de gesloten notch zolang het aan staat</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>Wakker houden van overal aan- of uitzetten</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>Voorkom dat je computer vanzelf in slaapstand gaat</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Aan tot je het uitzet</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>Aan · nog %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>Het vergrendelscherm van je bureaublad toont niets van andere programma’s, dus deze blijven uit.</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>Tonen op vergrendelscherm</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>Niet beschikbaar: er kan niets boven het vergrendelscherm van dit bureaublad worden getekend</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>Muziekbediening op vergrendelscherm</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>Het vergrendelscherm van je bureaublad toont de eigen bediening van de speler</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Ontgrendelen met gezicht</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>Instellen voor deze camera…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Instellen…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>Automatisch starten als je terugkomt</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>De aanwijzer bewegen, een toets indrukken of het scherm wekken start een korte scan</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Je gezicht</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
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
        <translation>%1 (niet aangesloten)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>Markten</translation>
    </message>
</context>
<context>
    <name>lumrik::MediaKeyNotificationView</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedempt</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>Songtekst</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>Songtekst laden</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Geen songtekst</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumentaal</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicSettingsContent</name>
    <message>
        <source>When on, browser playback only appears for music services (%1, and more). Music apps are unaffected.</source>
        <translation>Als dit aan staat, verschijnt afspelen in de browser alleen voor muziekdiensten (%1 en meer). Muziek-apps blijven onaangetast.</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Werkt met Spotify, andere muziek-apps en muzieksites in je browser, automatisch herkend. Je hoeft geen app te kiezen.</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>Muziekmodule</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>De muziekspeler tonen in je notch</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>Songtekstknop tonen</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>Gesynchroniseerde songteksten, alleen opgehaald als ze getoond worden</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>Knop voor uitvoerapparaat tonen</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>Vanaf de muziekpagina kiezen waar het geluid speelt</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>Afspelen automatisch herkennen</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>Naar Muziek wisselen als afspelen wordt herkend</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>Afspelen in de browser</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>Alleen muzieksites</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>Video’s en andere sites in je browser negeren</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicVolumeButton</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, gedempt</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>Het volume van deze uitvoer kan niet vanaf deze computer worden gewijzigd</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>Niet beschikbaar voor deze uitvoer</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>Zet het geluid weer aan</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>Dempt het geluid</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>Verborgen: Lumrik verschijnt alleen op het ingebouwde scherm</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>Ingebouwd scherm met cameranotch</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>Ingebouwd scherm</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Hoofdscherm</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>Extern scherm</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Schermen</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>Het eiland zweeft net onder het midden van de bovenrand. Stel formaat en positie van elke stijl hierboven in bij Formaat &amp; positie. Schermen die je niet hebt ingesteld, tonen de notch op een scherm met cameranotch, of anders op het hoofdscherm.</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>Stijl op %1</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Eiland</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>Alleen op het ingebouwde scherm</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>Andere schermen tonen niets zolang het ingebouwde scherm aan is. Met de klep dicht gelden de keuzes hierboven</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>Bij %1 op batterij</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>Live-activiteiten</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>Wat de gesloten notch toont terwijl het gebeurt. Een schakelaar die uit staat, stopt die controle volledig.</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>Timers van Klokken</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Uit tot Lumrik leestoegang krijgt</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrik kan je timers van Klokken niet lezen</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>Je computer moet leestoegang geven tot de map met timers van Klokken. Open die map, geef Lumrik leestoegang en kom dan terug.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>Volume en helderheid</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>Het niveau tonen terwijl je het wijzigt</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Opladen</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>Het batterijniveau tonen als je de oplader aansluit</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>Batterijmeldingen</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>Verschijnen als melding onder de notch, met je meldingsgeluid.</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Oplader losgekoppeld</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>Als je computer op de batterij gaat werken</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batterij bijna leeg</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Volledig opgeladen</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>Als de batterij vol is terwijl de oplader is aangesloten</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>Telt de timers af die in %1 worden geschreven</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik leest alleen de timers in die map.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>Melding sluiten</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>Alle modules staan uit</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>Zet een module aan in Instellingen.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>Neergezette bestanden konden niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationBannerSettingsGroup</name>
    <message>
        <source>Banners</source>
        <translation>Banners</translation>
    </message>
    <message>
        <source>Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price Alerts and Calendar.</source>
        <translation>Verschijnen in of onder de notch zodra ze gebeuren. Koersmeldingen en vergaderherinneringen stel je in bij Koersmeldingen en Agenda.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>Meldingsgeluid</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>Speelt als een melding verschijnt</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Testmelding</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>Toont een voorbeeldbanner onder de notch, met zijn geluid</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>Koersmeldingen en vergaderherinneringen verschijnen onder de notch. Het geluid volgt het volume voor gebeurtenisgeluiden van je bureaublad. Het blijft stil als gebeurtenisgeluiden uit staan.</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>Koersmeldingen en vergaderherinneringen verschijnen onder de notch. Het geluid volgt het volume voor gebeurtenisgeluiden van je bureaublad. Gebeurtenisgeluiden staan uit in de geluidsinstellingen van je bureaublad, dus het blijft stil.</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Dit is een melding van Lumrik</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>Zo zien koersmeldingen en vergaderherinneringen eruit</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Ontgrendelen met gezicht overslaan</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Lumrik gaan gebruiken</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>Rondleiding overslaan</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>Rondleiding sluiten</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Welkom bij Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>Maak het helemaal van jou</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>Kies wat er in je notch komt. Je kunt dit later allemaal wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>Munten die je volgt</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Omrekenaar</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Systeemvakpictogram</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertBellButton</name>
    <message>
        <source>Set a price alert</source>
        <translation>Koersmelding instellen</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>Koersmeldingen, %1 actief</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>Melding voor %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>nu %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>Eén keer melden en de melding daarna als afgegaan bewaren</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>Elke keer melden als de prijs het doel kruist, hoogstens eens per uur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Doelprijs</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>Melding instellen</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>Meldingen staan uit, dus koersmeldingen verschijnen alleen onder de notch.</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>Melding opnieuw instellen</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Melding verwijderen</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Herhaalt</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>Koptelefoons &amp; Bluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>Om je koptelefoons en speakers met hun batterijniveau te tonen als ze verbinding maken.</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>Downloadbanners</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>Om te melden wanneer een download klaar is. Alleen de naam, grootte en het voorbeeld van nieuwe bestanden worden gelezen.</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>Wacht op een antwoord</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privacy als uitgangspunt</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>Koersen, muziek en je notch werken zonder enige toestemming.</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>Alleen gevraagd als het nodig is</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>Als je ontgrendelen met gezicht, de vensterwisselaar of een koersmelding aanzet, vertelt Lumrik eerst waarom het een toestemming nodig heeft.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Blijft op deze computer</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>Je bestanden, muziek, agenda en camera blijven op deze computer. Koersen zijn openbare marktgegevens, opgehaald zonder account.</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>Een paar toestemmingen</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>Koersen, muziek en je notch hebben er geen nodig. Deze functies staan aan en hebben jouw akkoord nodig om te werken.</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>Je bestanden, muziek, agenda en camera blijven op deze computer</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonieme gebruikstellingen delen</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>Een paar tellingen, zoals welke van deze pagina’s zijn bekeken, helpen Lumrik te verbeteren. Niets van wat je leest, afspeelt of typt zit erin.</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>Instellingen › Privacy toont elke toestemming en waar je die kunt wijzigen.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Niet toegestaan</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>Voorlopig uit</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>Sla je hier een toestemming over, dan blijft die uit tot je haar aanzet in Instellingen › Privacy, waar alle toestemmingen staan.</translation>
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
        <translation>Afspeelpositie</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>Scherm wordt vergrendeld…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>Slaapstand wordt gestart…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>%n app wordt afgesloten, dan slaapstand…</numerusform>
            <numerusform>%n apps worden afgesloten, dan slaapstand…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>%n app wordt afgesloten, dan vergrendelen…</numerusform>
            <numerusform>%n apps worden afgesloten, dan vergrendelen…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>%n app wordt afgesloten…</numerusform>
            <numerusform>%n apps worden afgesloten…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Scherm vergrendelen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Niets</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>Over %n s. Druk op %1 om nu door te gaan</numerusform>
            <numerusform>Over %n s. Druk op %1 om nu door te gaan</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>Nog %1 van %2…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>een app</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Wachten op %1</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>Wachten op %1 en nog %n andere</numerusform>
            <numerusform>Wachten op %1 en nog %n andere</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>Misschien wordt gevraagd om op te slaan. Niets wordt geforceerd afgesloten</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>Toch slaapstand</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>Toch vergrendelen</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>Geen apps om af te sluiten</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>Bestandsbeheer, Lumrik en de apps die je open houdt, blijven</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>%n app afgesloten</numerusform>
            <numerusform>%n apps afgesloten</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>De computer is niet in de slaapstand gegaan</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>Het systeem weigerde de slaapstand. Gebruik de slaapstand van je bureaublad</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>Alles afsluiten &amp; slaapstand</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>Apps wordt gevraagd af te sluiten zoals met hun sluitknop: een app die vraagt om op te slaan, houdt de computer wakker tot je antwoordt, en niets wordt ooit geforceerd afgesloten. Sluit de banner om wakker te blijven. Bestandsbeheer en Lumrik blijven altijd open.</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>Sluit alle open apps af met één sneltoets en zet de computer daarna in slaapstand</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>Zodra alle apps zijn afgesloten, gaat de computer in slaapstand</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>Het scherm gaat uit en wordt vergrendeld, terwijl downloads en muziek doorgaan</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>Alleen de apps afsluiten</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>Druk er tijdens het aftellen nogmaals op om niet te wachten</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Na het afsluiten</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App toevoegen</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>Er draait geen andere app</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>Een draaiende app toevoegen</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Open houden</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>Apps in deze lijst blijven draaien</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>%1 ook afsluiten</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>Recente kleuren</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Losmaken</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Vastzetten</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>Recent paar: %1 naar %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>Mededelingen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>Bijwerken aanbevolen</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>Deze versie van Lumrik is verouderd. Bijwerken brengt de nieuwste oplossingen.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>Toestaan…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Lumrik-instellingen</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>Deel je notch</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>Een afbeelding van je notch voor X, of waar dan ook.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>Nummer tonen dat nu speelt</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>Op X posten</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>De kaart toont het nummer dat nu speelt. Al het andere erop zijn openbare marktkoersen of voorbeelden.</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>Op de kaart staan alleen openbare marktkoersen en voorbeelden: Agenda en Muziek tonen een verzonnen dag en nummer.</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>Kaart opslaan</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>Voorbeeld van de kaart: de notch op de pagina %1</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>Voorbeeld van de kaart: de notch op de pagina %1, met %2</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>Afbeelding gekopieerd — plak hem in je post (Ctrl+V).</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>Afbeelding gekopieerd.</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>Afbeelding opgeslagen.</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>De afbeelding kon niet worden gemaakt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>Niet gekopieerd. Kopieer opnieuw.</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>Deel je notch</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>Grafiek is offline</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Koersgrafiek</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>Aandelen</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>Je aandelen</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>Aandelen zoeken</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>Voeg toe op naam of symbool, zoals Apple of 0700.HK</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>Aandelen in de gesloten notch</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>Aandelen doen mee in de wisseling van munten in de gesloten notch.</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>Aandelenkoersen in de gesloten notch</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>Een aandeel en zijn verandering in de gesloten notch</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>Beursgegevens</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>Koersen komen van Yahoo Finance, opgevraagd door deze computer, met de koersdienst van Lumrik als reserve; ze worden alleen bijgewerkt terwijl de beurs van een aandeel open is. De meeste beurzen buiten de VS lopen ongeveer 15 minuten achter. De laatste koersen blijven op deze computer, dus ze zijn ook offline te zien.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Verversingsinterval</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>Hoe vaak open markten worden bijgewerkt en aandelenmeldingen gecontroleerd</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>Aandelenmeldingen</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>Stel een melding in met de bel op de pagina van een aandeel. Meldingen volgen de schakelaar Koersmeldingen op de pagina Koersmeldingen.</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>Nog geen aandelen</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>Zoek hieronder om er een toe te voegen.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 omlaag</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>Je lijst is vol</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>Verwijder een aandeel om er een toe te voegen.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>Zoeken is nu niet beschikbaar</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Geen overeenkomsten</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Gevolgd</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>Geen aandelenmeldingen</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>Krijg een melding als een aandeel een prijs kruist</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>Melding bij</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Melding verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>Verversingsinterval voor aandelen</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>Grafiekperiode</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Kleurkiezer</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Opent het bestand</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Omzetten naar</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>Uit de lade verwijderen</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>Lade leegmaken</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>Duurde te lang</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Te groot</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>Niet omgezet: het document heeft meer dan %1 pagina’s.</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>Omzetten gestopt: het duurde langer dan een uur.</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>Omzetten gestopt: het resultaat zou te veel schijfruimte innemen.</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1+ pagina’s</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Verwijder %1</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Bovenaan zetten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>Verwijder uit volglijst</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>Staat al in je volglijst</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>Aan volglijst toevoegen</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, in volglijst</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>Nog geen munten. Voeg er hieronder een toe om hem in je notch te zien.</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>VOLGLIJST</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>Volglijst</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>Munt toevoegen</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>Sleep munten om ze te herschikken. Zoeken vindt munten op grote beurzen en tokens op gedecentraliseerde beurzen.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 van %2 munten</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>Volglijst is vol</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Munt toevoegen op naam of symbool</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populair</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Welkom bij Lumrik</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>Je notch heeft eindelijk werk: crypto, aandelen en je muziek, gewoon door erover te bewegen.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Markten</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>Koersen en een grafiek van 1 dag voor de munten en aandelen die je volgt.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>Albumhoes en bediening voor alles wat er speelt.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Omrekenen</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>Valuta’s en je munten, omgerekend door er gewoon over te bewegen.</translation>
    </message>
</context>
</TS>
