<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>Mette al lavoro la parte alta dello schermo: prezzi di cripto e azioni, un convertitore, la tua musica, i tuoi appunti, un calendario e un vassoio file.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Tour di benvenuto</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>Rivedi l’introduzione e i passaggi dei permessi.</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>Rivedi il tour</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>Tour del notch</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>Rivedi il tour guidato del notch.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Condividi…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>Condividi il tuo notch</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>Un’immagine del tuo notch da pubblicare, con prezzi di esempio e nessuno dei tuoi dati.</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Nessun risultato per «%1».</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La ricerca non è disponibile al momento. Riprova tra poco.</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>La tua lista è piena. Rimuovi un’azione per aggiungerne un’altra.</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>Azioni, ETF e indici dai mercati di tutto il mondo.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>Nessuna azione corrisponde a «%1».</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La ricerca non è disponibile al momento. Riprova tra poco.</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>Ora %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>Ora %1.</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>Di nuovo dopo un rialzo sopra %1</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>Di nuovo dopo un calo sotto %1</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>In attesa: i prezzi sono mostrati in %1, questo avviso è in %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>Tasso approssimativo · ora circa %1. Scatta quando si caricano i tassi di cambio aggiornati.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>Attivo · ora %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1 è già sotto quel prezzo.</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1 è già sopra quel prezzo.</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>Puoi tenere fino a %n avviso.</numerusform>
            <numerusform>Puoi tenere fino a %n avvisi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>Impossibile salvare l’avviso.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Riavvia Lumrik per usare %1.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Concedi accesso</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Accesso al browser</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>Caricatore scollegato</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>A batteria, %1%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>Batteria quasi esaurita</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>Resta il %1%. Collega presto il caricatore</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Carica completa</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>Puoi scollegare il caricatore</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessory</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>Custodia aperta</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessoryBattery</name>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>Sinistro e destro</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Custodia</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik può vedere quale scheda riproduce in %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Consenti a Lumrik di vedere quale scheda riproduce in %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Bloccato per %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Apri Chrome, Chromium o Brave per vederne lo stato</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>Nessun altro evento oggi</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Nessun evento</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>Nessun evento con orario</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>Mostra il prossimo</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>Mostra %1, %2</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>Evento aggiunto</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>Scegli nelle impostazioni una cartella di calendario in cui Lumrik possa scrivere, poi riprova.</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>Questa versione non può leggere i file di calendario.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Impossibile aggiungere l’evento.</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 altri</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>%1 di tutto il giorno</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>Fai clic per aggiungere un evento</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>Nuovo evento alle %1</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>Partecipa alla riunione %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>con eventi</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Vai a oggi</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Settimana precedente</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Settimana successiva</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>Torna al prossimo</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>Apri in Calendario</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>Mostra di nuovo il prossimo evento</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>Mostra i dettagli</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>Tutto il giorno: %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>tra %1 min</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>tra %1 h</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>tra %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>Non aperto: manca xdg-open. Installa xdg-utils</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>Non aperto: scegli un browser web predefinito nelle impostazioni del desktop</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>Non aperto: l’app per le riunioni non si è avviata. Controlla che sia installata</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>Inizia ora</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>La riunione non si è aperta</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>Titolo dell’evento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>15 minuti prima</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>15 minuti dopo</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Aggiunge l’evento al calendario predefinito</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Orario</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>Impossibile leggere le cartelle di calendario</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>Il calendario non è disponibile</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>Vedi la tua giornata nel notch</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>Nessuna delle cartelle scelte è leggibile. Sceglile di nuovo in Impostazioni › Calendario.</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>La tua prossima riunione con il pulsante Partecipa, a colpo d’occhio. Scegli le cartelle in cui si sincronizzano i tuoi calendari; gli eventi restano su questo computer.</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>Scegli cartelle di calendario</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>Oggi e domani</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>Scegli le cartelle in cui si sincronizzano i tuoi calendari per vedere i tuoi eventi nel notch</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>Nessuna delle cartelle scelte è leggibile</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>Nuovi eventi e inviti</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>Gli inviti rifiutati da uno dei tuoi indirizzi sono nascosti.</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>Aggiungi nuovi eventi a</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>Il calendario in cui scrive l’editor del notch</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>I tuoi indirizzi</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>tu@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>Indirizzi email a cui arrivano gli inviti, separati da virgole</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>Gli eventi arrivano da tutte le cartelle scelte. Gli inviti rifiutati sono nascosti.</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>Mostra eventi per</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>Gli eventi di domani appaiono sotto quelli di oggi</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom, Microsoft Teams e Webex si aprono nelle loro app se installate, altrimenti nel browser. Google Meet si apre sempre nel browser.</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Promemoria riunioni</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>Un banner sotto il notch 5 minuti prima di una videochiamata e all’inizio, con il pulsante Partecipa</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>Apri le riunioni nelle loro app</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>Partecipa apre l’app della riunione invece del browser</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>Per ottenere il massimo</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrik legge le cartelle di calendario di questo computer, quindi appare ogni account sincronizzato in una di esse: Google, Microsoft Exchange e Outlook.com, iCloud, Yahoo, Nextcloud e altri server CalDAV, e i calendari in abbonamento. Configura vdirsyncer (o un altro strumento di sincronizzazione CalDAV) per sincronizzare un account in una cartella, poi aggiungi quella cartella qui sopra.</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>Collega i tuoi account</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Sincronizza Google, Outlook o altri account in una cartella di calendario</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>Link di riunione supportati</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom, Google Meet, Microsoft Teams, Webex e FaceTime, trovati nel link, nel luogo o nelle note di un evento</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>Scegli una cartella di calendario</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrik legge i file .ics in queste cartelle (la struttura vdir usata da vdirsyncer e khal) per mostrare i tuoi eventi nel notch. Non vengono mai inviati da nessuna parte.</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>Cartelle di calendario</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>Trovato su questo computer: %1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>Primo calendario scrivibile</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>Lettura di %n cartella</numerusform>
            <numerusform>Lettura di %n cartelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>Aggiungi al calendario</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Riassumi</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Riordina</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1, tutto il giorno</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>Non copiato</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>Il desktop non ha lasciato a Lumrik gli appunti. Copia di nuovo.</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>Immagine %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + altri %2</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>Link web sicuro</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>Link web</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>Testo lungo</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln carattere</numerusform>
            <numerusform>%Ln caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>Lettura del testo…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>Legge il testo di questa immagine su questo computer e lo copia</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riassunto</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>Testo nell’immagine</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>Aggiunto al calendario</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>Questa lingua non può essere tradotta su questo computer.</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>Impossibile tradurre questo testo.</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>Nessun testo trovato in questa immagine.</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Consenti a Lumrik di usare i tuoi calendari, poi riprova.</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>Nessuna cartella di calendario in cui aggiungere eventi.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Impossibile aggiungere l’evento.</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Riordina</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>Aggiungere «%1» al calendario?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>Tradurre dall’%1?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>Riordinare questo JSON?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>Lo copia ben indentato</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>Pulire questo link?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>Lo copia senza tracciamento</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>Impossibile leggere questa immagine.</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>Installa il pacchetto %1 per tradurre dall’%2 in %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1: l’opzione «%2» richiede un valore</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1: opzione sconosciuta «%2» (vedi «%1 --help»)</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1: «%2» e «%3» non possono essere usate insieme</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>Apri o chiudi il notch dello schermo sotto il puntatore (avvia Lumrik se non è in esecuzione)</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>Mostra la finestra delle impostazioni</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>Esci dal Lumrik in esecuzione</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>Stampa anche i passi dell’avvio e altri dettagli</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Mostra questo aiuto ed esci</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Mostra la versione ed esci</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>Uso: %1 [OPZIONE]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>Un notch in cima a ogni schermo: quotazioni, musica, file e strumenti rapidi.</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>Avviato di nuovo mentre è in esecuzione, Lumrik passa la richiesta alla copia in esecuzione e termina.</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>Chiudi tutto e sospendi, come la sua scorciatoia, finché la scorciatoia è attiva</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>Attiva o disattiva Mantieni attivo, come la sua scorciatoia, finché la scorciatoia è attiva</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>Preleva un colore dallo schermo, come la scorciatoia del selettore colore, finché la scorciatoia è attiva</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1: impossibile avviare senza un display (DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1: impossibile avviare senza un display (il display X11 «%2» non si può aprire)</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1: Lumrik non è in esecuzione</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1: impossibile avviare senza un display</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1: non c’è un bus di sessione per raggiungere un Lumrik in esecuzione</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>Rilascialo sulla scheda per tenerlo</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>1 file nel vassoio file</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>%n file nel vassoio file</numerusform>
            <numerusform>%n file nel vassoio file</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1 file · rilascialo sulla scheda per tenerlo</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n file · rilascialo sulla scheda per tenerlo</numerusform>
            <numerusform>%n file · rilasciali sulla scheda per tenerli</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Vassoio file</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n salvato</numerusform>
            <numerusform>%n salvati</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>Tieni per dopo</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>Caricamento dei prezzi…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Prezzo non disponibile</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>Tassi non disponibili</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>Dollaro statunitense</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Sterlina britannica</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Yen giapponese</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dollaro canadese</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dollaro australiano</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franco svizzero</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>Yuan cinese</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Won sudcoreano</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brasiliano</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Rupia indiana</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Peso messicano</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Dollaro di Singapore</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Dollaro di Hong Kong</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>Tassi di cambio approssimativi</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>Tassi del %1</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik si è chiuso inaspettatamente</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Inviare il rapporto sull’arresto per aiutare a risolvere il problema?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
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
        <translation>Max</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Min</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>Caricamento del grafico</translation>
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
        <translation>Lumrik continuerà a provare.</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>I prezzi sono offline</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>Il grafico è offline</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik: apri o chiudi il notch</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>Apri o chiudi il notch dello schermo sotto il puntatore</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>Chiudi tutte le app aperte, poi sospendi o blocca come impostato</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik: chiudi tutto e sospendi</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>Attiva o disattiva Mantieni attivo</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik: attiva o disattiva Mantieni attivo</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Preleva un colore dallo schermo</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik: preleva un colore</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 scaricato</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n file scaricato</numerusform>
            <numerusform>%n file scaricati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>Copiato · Incolla con Ctrl+V</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>Aggiungi al vassoio</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>Aggiungi tutto al vassoio</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>Il modulo di analisi del viso manca o è danneggiato (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>Il modello dei punti del viso manca o è danneggiato (%1)</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>Lo sblocco con il viso non è incluso in questa versione</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>Il modello di riconoscimento del viso non è installato (%1)</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>Il modello di riconoscimento del viso è danneggiato (%1)</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>Configura lo sblocco con il volto per questa fotocamera</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>Il tuo volto non è ancora configurato con “%1”</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configura</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>Questa non è la password di accesso di questo account.</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>Impossibile verificare la password. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>Il tuo account non può aprire la fotocamera (di solito serve il gruppo video)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>Non disponibile in questa versione di Lumrik</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>Configura il tuo volto qui sotto</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>Configura il tuo volto per «%1»</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>Pronto da attivare</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>Attivo. Quando torni, guarda la fotocamera e sbatti le palpebre una volta</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>Attivo. Attiva «Avvia automaticamente» perché ti cerchi quando torni</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>Ti cerca solo se «Avvia automaticamente» è attivo</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>Guarda la fotocamera per sbloccare</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>Configurato per %1</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurato</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>Richiede pochi secondi: guarda la fotocamera e muovi la testa in cerchio</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>Lo sblocco con il volto è una comodità, meno sicura della tua password. Usa una normale fotocamera: una foto o un video di te, o di qualcuno che ti somiglia molto, potrebbe sbloccare la tua sessione. Il modello del tuo volto è conservato nel tuo portachiavi, dove qualsiasi programma che esegui può leggerlo. Nessuna password viene conservata: per configurare un volto la tua password di accesso viene chiesta una sola volta, e la verifica il sistema. Mentre lo schermo è bloccato, la fotocamera guarda per pochi secondi alla volta, mai più di 20 secondi per blocco o due minuti all’ora, e nessun fotogramma viene mai salvato.</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>Attivo. Premi due volte Ctrl nella schermata di blocco</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>Premi due volte Ctrl nella schermata di blocco per sbloccare</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>Guarda la fotocamera per sbloccare, o premi due volte Ctrl</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Non disponibile: %1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>Configura di nuovo il viso: lo sblocco con il viso ora distingue i volti in un altro modo</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>Creato con una versione precedente dello sblocco con il viso: configuralo di nuovo</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>Il tuo volto è configurato, ma il portachiavi è bloccato e lo sblocco con il viso non può leggerlo. Sblocca il portachiavi, oppure esci e accedi di nuovo</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>Lo sblocco con il viso non può leggere il tuo volto: nessun portachiavi risponde. Esci e accedi di nuovo, oppure controlla che il portachiavi del desktop sia in funzione</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>Configurato, nel portachiavi, che è bloccato</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>Con «Avvia automaticamente al tuo ritorno» disattivato, guarda solo quando premi due volte Ctrl.</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>Con «Avvia automaticamente al tuo ritorno» disattivato, non guarda mentre lo schermo è bloccato.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>«%1» non è collegata. Collegala o scegli Automatica in Fotocamera nelle impostazioni.</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>«%1» non è collegata</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>Nessuna fotocamera disponibile</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Avvio della fotocamera…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>Lo sblocco con il volto ora ti riconosce. Sbatti le palpebre una volta quando torni alla schermata di blocco.</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>Centra il volto nel cerchio.</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>Avvicinati un po’.</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>Assicurati che si veda solo il tuo volto.</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>Guarda dritto verso la fotocamera.</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>Muovi lentamente la testa per completare il cerchio.</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>Continua. Completa il resto del cerchio.</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>Fatto.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>Per configurare il tuo volto serve la password di accesso.</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>Impossibile salvare nel portachiavi.</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>Hai appena inviato un feedback. Riprova tra %n secondo.</numerusform>
            <numerusform>Hai appena inviato un feedback. Riprova tra %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>Troppi messaggi per ora. Il tuo messaggio è stato conservato; riprova tra qualche minuto.</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>Il messaggio non è stato accettato. Prova ad accorciarlo o a disattivare la diagnostica.</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>Impossibile inviare in questo momento. Il tuo messaggio è stato conservato; riprova tra poco.</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>Sembra che tu sia offline. Il tuo messaggio è stato conservato; riprova quando sei connesso.</translation>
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
        <translation>, integrato</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>richiesto</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>mai richiesto</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2 (un hash unidirezionale, non l’ID stesso)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>Includi la diagnostica</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>Ci aiuta a trovare il problema più in fretta</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>Cosa viene incluso</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>Sempre inviati</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>Tipo, testo e la tua email, se la aggiungi</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Computer model</source>
        <translation>Modello del computer</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>Aggiunti dalla diagnostica</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>Diagnostica (disattivata, non inviata)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lettura…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>Moduli attivi</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modello locale</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Log di Lumrik</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>Ultima %n riga</numerusform>
            <numerusform>Ultime %n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>I tuoi appunti, il calendario, la musica e i file non vengono mai inclusi.</translation>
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
        <translation>Idea</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>Grazie!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>Il tuo feedback è stato inviato.</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>%n carattere rimasto</numerusform>
            <numerusform>%n caratteri rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>Hai trovato un bug o hai un’idea? Leggiamo ogni messaggio.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>Email per la risposta (facoltativa)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>Non sembra un indirizzo email.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Invia (Ctrl+Invio)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>Cosa è successo e cosa ti aspettavi?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>Cosa renderebbe Lumrik migliore per te?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>Cosa vuoi dirci?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>Mostra sempre i prezzi delle cripto</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>Mostra sempre il lettore musicale</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>Il modulo musica è spento, quindi funziona come Auto</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>Mostra la musica in riproduzione. Il modulo cripto è spento</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>Mostra la musica in riproduzione. I prezzi nel notch chiuso sono spenti nelle impostazioni Cripto</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>Mostra la musica in riproduzione, altrimenti le cripto</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compatto</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>Solo attività</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>Solo scocca</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>Niente nel notch chiuso finché non succede qualcosa, come la ricarica, le cuffie, un timer o il volume. Passa sopra il notch o fai clic per aprirlo</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>Niente nel notch chiuso. Passa sopra il notch o fai clic per aprirlo</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>Nero in alto, sfuma in Liquid Glass verso il fondo del notch aperto</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>Il notch aperto è nero, come la parte alta dello schermo</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>Il desktop non ha accettato questa combinazione. Forse la usa un altro programma.</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>Il notch chiuso mostra</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>Larghezza del notch chiuso</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>Nascondi a schermo intero</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>Il notch si sposta mentre un’app è a schermo intero, come un video. Porta il puntatore in alto per farlo tornare</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>Ripristina disposizione icone</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>Disposizione icone</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>Tieni premuta un’icona qualsiasi nel notch aperto, ingranaggio compreso, per spostare le icone</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>Apertura e risposta</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>Ritardo di apertura al passaggio</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>Attesa prima che il notch si apra al passaggio del puntatore</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocità animazione</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>Velocità di apertura e chiusura del notch</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>Ritardo di apertura al passaggio e velocità animazione</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>Icona nel vassoio e scorciatoia</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>Entrambi sono facoltativi. Senza l’icona nel vassoio, il pulsante a ingranaggio del notch apre comunque le impostazioni.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icona nel vassoio</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>Apri il notch, le impostazioni e gli avvisi dal vassoio di sistema</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Scorciatoia globale</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>Apri o chiudi il notch da qualsiasi punto</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Premi la scorciatoia…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass richiede un compositor (come picom o quello del tuo desktop): senza, il notch aperto resta nero</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>Tutto nel notch chiuso alla larghezza piena, o quanto entra nella Larghezza qui sotto</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>Come Completo: il pannello superiore non viene misurato, quindi solo la Larghezza qui sotto restringe il notch chiuso</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>Solo icone nel notch chiuso, il più stretto possibile</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway non ha un nome per questo tasto</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>Lumrik lo tiene in ogni finestra di questa sessione X11</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>Chiedo al desktop di tenerlo…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Il portale del desktop non l’ha accettato: funziona solo mentre una finestra X11 ha la tastiera</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME lo tiene come una delle sue scorciatoie da tastiera personalizzate, in ogni finestra</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>Mancano le impostazioni delle scorciatoie di GNOME: funziona solo mentre una finestra X11 ha la tastiera</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Aggiungi alle scorciatoie da tastiera di GNOME</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>Scorciatoia del desktop</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma lo tiene come una delle sue scorciatoie globali, in ogni finestra</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>In ~/.config/sway/config</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma non l’ha accettato: funziona solo mentre una finestra X11 ha la tastiera</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>Il desktop lo tiene tramite il suo portale, in ogni finestra</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>Funziona solo mentre una finestra X11 ha la tastiera, finché non viene aggiunto alle scorciatoie di GNOME</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>sway tiene le scorciatoie: aggiungi questa riga alla sua configurazione e ricaricala</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>Questo desktop tiene le scorciatoie: creane una nelle sue impostazioni che esegua questo comando</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>Una scorciatoia personalizzata del desktop che esegue %1; disattivata, viene tolta di nuovo</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>sway la tiene: la riga è nella sua configurazione, per ogni finestra</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>Funziona solo mentre una finestra X11 ha la tastiera, finché questa riga non è nella configurazione di sway e sway non viene ricaricato</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Passaggio %1 di %2</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>Mattino soleggiato</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>Artista di esempio</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>Album di esempio</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revisione del design</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>1:1 con Alex</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>Sala 4</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>Porta la bozza della roadmap e le domande per l’offsite.</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Standup del team</translation>
    </message>
    <message>
        <source>Brief.pdf</source>
        <translation>Brief.pdf</translation>
    </message>
    <message>
        <source>Moodboard</source>
        <translation>Moodboard</translation>
    </message>
    <message>
        <source>12 items</source>
        <translation>12 elementi</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>Spostiamo la revisione del design a giovedì e teniamo l’ordine del giorno breve.</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Ecco Lumrik</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>Passa sopra il notch o fai clic per aprirlo, oppure premi %1 ovunque tu sia.</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>Passa sopra il notch o fai clic per aprirlo.</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>Cambia pagina</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>Fai clic su un’icona per passare tra mercati, musica, il tuo calendario e altro ancora.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Selettore finestre</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>Premi %1 per vedere tutte le finestre, poi rilascia %2 per passare a quella scelta.</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Sblocco con il volto</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>Guarda la fotocamera per sbloccare, o premi due volte Ctrl.</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>Attiva lo sblocco con il volto nelle impostazioni per sbloccare il computer con uno sguardo.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>È tutto pronto</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>Tutto il resto è nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>In pausa in modalità risparmio energetico</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>In pausa finché il computer è caldo</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>In pausa finché lo schermo è bloccato</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>In pausa a batteria</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>Solo in carica</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>Nessun modello locale</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>Il modello locale è pronto.</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>Questo sistema non ha un modello linguistico locale, quindi niente riassunti. Aggiungi al calendario, Riordina, Traduci e Copia testo dalle immagini funzionano comunque.</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>Modello locale</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligenza</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>Suggerimenti per ciò che copi, negli appunti e nel notch</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>Suggerimenti degli appunti</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>Aggiungi al calendario per le date, Riordina per JSON e link tracciati</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>Suggerisci nel notch</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>Un breve banner per la copia più utile</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>Copia testo dalle immagini</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>Legge il testo in un’immagine copiata</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>Riassunti</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>Riassumi i testi lunghi copiati</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>Richiede un modello locale</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>Le coppie di lingue arrivano dai pacchetti Apertium (apertium-eng-spa e simili).</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>Proponi di tradurre testi stranieri</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Lingua di sistema (%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>Quando eseguire</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>Il lavoro del modello si ferma con lo schermo bloccato e in modalità risparmio energetico.</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>Esegui il modello</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1 non è scaricato</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>Ancora nessuna lingua di traduzione</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>Installa il pacchetto %1</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Installa una coppia di lingue Apertium</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>La cronologia degli appunti è disattivata</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>I suggerimenti compaiono sugli elementi della cronologia degli appunti</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>Fino a un orario</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>Finché non lo disattivi</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>Per 15 minuti</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Per 1 ora</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>Per 2 ore</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>Fino a %1</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>Finché non lo disattivi</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>Mantieni attivo · acceso</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>Mantieni attivo · ancora %1</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Avvia al login</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Apri Lumrik automaticamente quando accedi</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>In attesa della tua approvazione. Consenti Lumrik in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik non è riuscito ad aggiungersi all’avvio automatico. Puoi aggiungerlo in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik non è riuscito a rimuoversi dall’avvio automatico. Puoi rimuoverlo in %1.</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>le impostazioni delle applicazioni all’avvio del tuo desktop</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Apri la cartella di avvio automatico</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Disponibile nell’app installata</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Apri Lumrik all’accesso</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>Guarda il computer — o premi due volte Ctrl</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>Sbatti le palpebre per sbloccare</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>Non riconosciuto</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>Lo sblocco con il volto va configurato di nuovo</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>Togli le mani dalla tastiera</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>Sblocco con il volto non disponibile</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>Guarda il computer</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>Sblocco con il volto, %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Bloccato. %1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>Sblocco con il volto, scansione in corso</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>Sblocco con il volto, riconosciuto</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>Operazione del portachiavi non riuscita (stato %1).</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 è disponibile</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrik è aggiornato</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>Il controllo degli aggiornamenti non è riuscito. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Non ancora controllato</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Ultimo controllo: %1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Impossibile controllare gli aggiornamenti</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Riprova più tardi</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Hai l’ultima versione</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>Scopri le novità e aggiorna</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>Versione di sviluppo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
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
        <translation>Informazioni su Lumrik</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Nascondi Lumrik</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Esci da Lumrik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>Segui una cripto, un’azione, un ETF o un indice</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>Segui un’azione, un ETF o un indice</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>I prezzi sono offline. Lumrik continuerà a provare.</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Caricamento dei prezzi…</translation>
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
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>NotchMode</name>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Vassoio file</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>Mercati</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Insuccesso</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campanello</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nuovo messaggio</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>Dispositivo collegato</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>Rete connessa</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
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
        <translation>%1 px più in alto</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1 px più in basso</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>Consigliato: %1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>Usa dimensione consigliata</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>Dimensione del notch chiuso</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>Adatta il notch chiuso al pannello superiore</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>Schermo da regolare</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>Ogni schermo mantiene dimensione e posizione proprie</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>Nessuno schermo mostra l’isola</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>Sceglila per uno schermo in Schermi. Ciò che imposti qui resta per quello schermo</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posizione verticale</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>Dimensione e posizione</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1 salvato nel vassoio file</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>%n file salvato nel vassoio file</numerusform>
            <numerusform>%n file salvati nel vassoio file</numerusform>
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
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>Ogni volta, al massimo ogni %1</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>Si ripete · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>Raggiunto alle %1</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>Raggiunto alle %1 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1 sale sopra %2</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1 scende sotto %2</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1 è salito sopra %2</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1 è sceso sotto %2</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Sotto</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>Inserisci un prezzo</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>Deve essere sopra il prezzo attuale</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>Deve essere sotto il prezzo attuale</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>su del %1 percento</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>giù del %1 percento</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Lettori multimediali</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Cartella dei download</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>File di altre app</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>Gli avvisi di prezzo come notifiche del desktop, mostrati finché è attivo un servizio di notifiche.</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>I tuoi prossimi eventi e link alle riunioni nel modulo Calendario, e gli eventi che aggiungi dagli appunti. Lumrik legge le cartelle di calendario che scegli.</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>Lo sblocco con il volto cerca il tuo volto per qualche secondo nella schermata di blocco. Le immagini non vengono mai salvate.</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>Anteprime delle finestre nel selettore di finestre, prese solo mentre è aperto. Mai salvate.</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>Legge e controlla ciò che suona nelle tue app musicali e nei browser, tramite l’interfaccia dei lettori multimediali del desktop.</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>Mostra cuffie e altoparlanti quando si collegano, con il livello della batteria.</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>Trova gli altoparlanti AirPlay mentre scegli dove riprodurre l’audio.</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>Banner «Download completato»: nome, dimensione e anteprima dei nuovi file.</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>Solo per leggere i timer dalla tua app orologio.</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>Lumrik chiede un permesso solo quando fai clic su Consenti nel tour di benvenuto, oppure attivi o usi la funzione che ne ha bisogno, e prima spiega perché. Ciò a cui accedono questi permessi si usa su questo computer e non viene mai inviato altrove.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>Apre le impostazioni del desktop per questo permesso</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Salvato su questo computer</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>Portachiavi di accesso</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>Il modello del volto dello sblocco con il volto, nel Secret Service. I programmi che esegui possono leggerlo.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Cosa legge Lumrik, cosa invia e cosa conserva</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Non necessario</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>Non richiesto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>Mostra impostazione</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>Lo sblocco con il volto si accorge quando torni alla schermata di blocco, e il selettore di finestre usa %1.</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>Aggiornamento consigliato</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>Questa versione di Lumrik non è aggiornata</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>passare da una finestra all’altra</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>bloccare lo schermo</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>uscire dalla sessione</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>chiudere le finestre</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>eseguire un comando</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>aprire un terminale</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>fare screenshot</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>Impossibile leggere le impostazioni</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>Conservate come %1; si parte dai predefiniti</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>Le impostazioni non verranno salvate</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1 non è un file che Lumrik può scrivere</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1 è rimasto invariato: %2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>Impossibile salvare una cache</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>La copia precedente è stata mantenuta: %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>Impossibile salvare un file</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>Conservate come %1; ripristinate le ultime impostazioni valide</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1 non è un file che Lumrik può scrivere; vengono usate le ultime impostazioni valide</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>Come si comporta Lumrik sul tuo computer</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>Finanza</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>Le cripto e le azioni che segui</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>Avvisi di prezzo</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>Ricevi un avviso quando un prezzo supera il tuo obiettivo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>Cosa è in riproduzione e da dove arriva</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>I tuoi prossimi eventi a colpo d’occhio</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>Ciò che hai copiato di recente, a un clic</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>Conversione di valute nel tuo notch</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>Preleva qualsiasi colore dello schermo e copialo</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>Notifiche e HUD</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>Attività in tempo reale, banner e il loro suono</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Schermata di blocco</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>Il tuo notch con il computer bloccato, e lo sblocco con il volto</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modello locale</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>Suggerimenti locali per ciò che copi</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>Strumenti utili oltre il notch</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Cosa può usare Lumrik, e perché</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>Versione, tour, feedback e clausole</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>L’impostazione «%1» ha un valore che Lumrik non può usare. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>Queste impostazioni arrivano da una versione più recente di Lumrik. Aggiorna Lumrik, poi importale di nuovo.</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>Questo file non contiene impostazioni utilizzabili da questa versione di Lumrik. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>Questo file non è un file di impostazioni di Lumrik, oppure è danneggiato. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Impostazioni Lumrik %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>Le tue impostazioni sono state salvate</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>Salva le tue impostazioni in un file</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>Le tue impostazioni sono state importate</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>Sostituisci le impostazioni attuali con un file esportato</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>Sostituisci impostazioni</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>File di impostazioni</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>Le tue preferenze, la watchlist e gli avvisi di prezzo in un file, da conservare o portare su un altro computer. Lo sblocco con il volto e la cronologia degli appunti non sono mai inclusi.</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>Esporta impostazioni…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>Importa impostazioni…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>Impossibile esportare le impostazioni</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>Impossibile importare queste impostazioni</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>Sostituire le tue impostazioni con «%1»?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>Verranno sostituite %1 e la tua watchlist di %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n cripto</numerusform>
            <numerusform>%n cripto</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>Verranno sostituite %1.</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>Anche i tuoi avvisi di prezzo vengono sostituiti, con i %1 del file.</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>Le impostazioni attuali non potranno essere recuperate. Lo sblocco con il volto e le scelte degli schermi di questo computer restano come sono.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n impostazione</numerusform>
            <numerusform>%n impostazioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>Il mio notch ha finalmente trovato lavoro.</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>Cripto, azioni, musica e file, proprio in cima allo schermo.</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>per Linux</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>Il mio notch ha finalmente trovato lavoro. 🐦 Lumrik per Linux</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>Il mio notch Lumrik.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>È anche la scorciatoia che apre il notch. Scegline un’altra.</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>È anche la scorciatoia di Mantieni attivo. Scegline un’altra.</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>È anche la scorciatoia di Chiudi tutto e sospendi. Scegline un’altra.</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>È anche la scorciatoia del selettore colore. Scegline un’altra.</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>È anche la scorciatoia del selettore finestre. Scegline un’altra.</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>Il tuo desktop usa questa combinazione per %1. Scegline un’altra.</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>Il tuo desktop non ha accettato questa combinazione. Forse la usa un’altra app.</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Premi la scorciatoia…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 or %2</source>
        <comment>The last of two or more modifier keys, e.g. Meta, Alt or Ctrl</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Between modifier keys in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Tieni premuto %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Scorciatoia: %1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>Premi la nuova combinazione di tasti</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Fai clic per cambiare</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>%n s fa</numerusform>
            <numerusform>%n s fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>%n min fa</numerusform>
            <numerusform>%n min fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>%n h fa</numerusform>
            <numerusform>%n h fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>%n sett. fa</numerusform>
            <numerusform>%n sett. fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>%n mese fa</numerusform>
            <numerusform>%n mesi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>%n anno fa</numerusform>
            <numerusform>%n anni fa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StockChartColumn</name>
    <message>
        <source>H %1</source>
        <translation>Max %1</translation>
    </message>
    <message>
        <source>L %1</source>
        <translation>Min %1</translation>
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
        <translation>Ritardato</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>Pausa pranzo</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>Alle %1</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>Azione</translation>
    </message>
    <message>
        <source>ETF</source>
        <extracomment>Stocks search: the kind of security (exchange-traded fund)</extracomment>
        <translation>ETF</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>Stocks search: the kind of security (a market index such as the S&amp;P 500)</extracomment>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Fund</source>
        <extracomment>Stocks search: the kind of security (mutual fund)</extracomment>
        <translation>Fondo</translation>
    </message>
</context>
<context>
    <name>StocksPageView</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>Feedback e assistenza</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>Segnala un bug, suggerisci un’idea o fai una domanda</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>Apre il modulo di feedback</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>Email di assistenza: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>È davvero Lumrik?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>Apre %1 nel browser</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>Condividi i rapporti sugli arresti</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>Non disponibile in questa versione: non viene inviato nulla.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>Segnala un bug o suggerisci un’idea</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Se Lumrik si arresta in modo anomalo, invia cosa è andato storto nell’app. Mai i tuoi contenuti.</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Condividi conteggi di utilizzo anonimi</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>Conta le installazioni e i passaggi del tour di benvenuto. Niente su di te o su questo computer.</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>Non inviare</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik si è chiuso inaspettatamente</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Inviare il rapporto sull’arresto per aiutare a risolvere il problema?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>TUTTO</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrik ti avvisa di una nuova versione ma non installa nulla da sé: una copia installata da un pacchetto riceve gli aggiornamenti dal gestore di pacchetti.</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>Gli aggiornamenti sono disattivati in questa versione. Una copia installata da un pacchetto riceve gli aggiornamenti dal gestore di pacchetti.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>Cerca una nuova versione una volta al giorno</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>La tua watchlist è piena. Rimuovi una cripto per aggiungerne un’altra.</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>Aggiungi cripto</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>Sei offline. La ricerca ha bisogno di una connessione.</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>La ricerca è occupata, riprova tra un minuto.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La ricerca non è disponibile al momento. Riprova tra poco.</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>Nessuna cripto corrisponde a «%1».</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popolari</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Aggiungi cripto per nome o simbolo</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>Aggiungi ai mercati</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>Cripto, azione, ETF o indice</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>Token DEX</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popolari</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>Nome o simbolo, come Apple o 0700.HK</translation>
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
        <translation>Quanto spesso questo avviso può notificarti</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>Un attraversamento è confermato da una seconda lettura o da un secondo exchange, così un picco breve non fa scattare l’avviso. Un avviso singolo resta poi nell’elenco come scattato finché non lo riattivi o lo elimini; uno ripetuto notifica di nuovo quando il prezzo è tornato indietro e ha attraversato di nuovo.</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Avvisi di prezzo</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>Avvisami quando una cripto supera un prezzo</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>Notifiche di sistema</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Nessun servizio di notifica è attivo</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>Nuovo avviso</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>Quando il prezzo è</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Prezzo obiettivo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Aggiungi avviso</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>I tuoi avvisi</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Ora %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>Ancora nessun avviso</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>Aggiungine uno qui sopra o fai clic sulla campanella di una cripto nel tuo notch.</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>Riattiva</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>Riattiva questo avviso</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Elimina avviso</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>Selettore finestre</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosta</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n finestra</numerusform>
            <numerusform>%n finestre</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Nessuna finestra aperta</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>Nessuna finestra corrisponde a «%1»</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>Selettore finestre</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>I tuoi tasti, accanto al selettore del desktop, che conserva Super+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>Non serve su X11: Lumrik riceve i tuoi tasti prima che li veda l’app attiva e porta in primo piano la finestra che scegli</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>Non serve su X11: Lumrik prende Super+Tab dal desktop e porta in primo piano la finestra che scegli</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>Richiede una sessione X11</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>Su Wayland il selettore finestre non può usare la sua scorciatoia.</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Anteprime delle finestre</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>Mostra cosa c’è in ogni finestra. Catturate solo mentre il selettore è aperto, mai salvate né inviate</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>In attesa di una sessione X11. Su Wayland il selettore non può usare i suoi tasti</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>Tutte le finestre al posto del Super+Tab del desktop, anteprime incluse. Rilascia Super per passare a quella scelta</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>Premi %1 per vedere tutte le finestre, poi rilascia %2 per passare a quella scelta</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Lumrik prende Super+Tab solo mentre il selettore è attivo: disattivalo o esci da Lumrik e il desktop lo riavrà. Le anteprime vengono catturate solo mentre il selettore è aperto e non vengono mai salvate né inviate.</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrik prende %1 solo mentre il selettore è attivo, e Super+Tab resta al desktop. Le anteprime vengono catturate solo mentre il selettore è aperto e non vengono mai salvate né inviate.</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>Qualsiasi tasto con Ctrl, Alt o Super. Tieni premuto %1 e premi di nuovo %2 per andare avanti, con Shift per tornare indietro</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>Al posto del Super+Tab del desktop. Super+Shift+Tab torna indietro</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Nella sessione Wayland di GNOME i tuoi tasti arrivano a Lumrik solo mentre una finestra X11 ha la tastiera, e sono elencate solo le finestre dei programmi X11</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>Nella sessione Wayland di GNOME il selettore del desktop tiene Super+Tab, e sono elencate solo le finestre dei programmi X11</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>In questa sessione Wayland i tuoi tasti arrivano a Lumrik solo mentre una finestra X11 ha la tastiera, e sono elencate solo le finestre dei programmi X11</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>In questa sessione Wayland Lumrik prende Super+Tab solo mentre una finestra X11 ha la tastiera, e sono elencate solo le finestre dei programmi X11</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>Il gestore delle finestre tiene %1, quindi Lumrik non tiene alcun tasto: il selettore di finestre prende %1 appena il gestore delle finestre la rilascia. Le anteprime vengono acquisite solo mentre il selettore è aperto e non vengono mai salvate né inviate.</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>Qui il selettore di GNOME tiene Super+Tab: scegli Personalizzata per tasti tuoi</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Nella sessione Wayland di GNOME Super+Tab non arriva mai a Lumrik: lo tiene il selettore di GNOME. Le anteprime vengono catturate solo mentre il selettore è aperto e non vengono mai salvate né inviate.</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME tiene Super+Tab per il proprio selettore</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>Non serve su X11. Il gestore delle finestre tiene %1 per ora, quindi Lumrik non prende alcun tasto</translation>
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
        <translation>Chiudi notch</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>Apri notch</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>Avvisi di prezzo…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>Tour di benvenuto…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>Condividi il tuo notch…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Invia feedback…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Esci da Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>Dispositivo di uscita</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>In riproduzione su %1</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>Dispositivo di uscita</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>Attiva gli altoparlanti AirPlay</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrik può far trovare al server audio gli altoparlanti AirPlay della tua rete, così suonano direttamente da qui.</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>Gli altoparlanti che parlano solo AirPlay 2 non possono riprodurre.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>Riproduci audio su</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>Nessun dispositivo di uscita</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>Ricerca di AirPlay…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>Nessun altoparlante AirPlay trovato</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Impostazioni audio…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>Non supportato qui</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Apri impostazioni audio</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>Mostra cuffie e altoparlanti nel notch quando si collegano, con il livello della batteria</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>Bluetooth non è disponibile per Lumrik</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Consenti a Bluetooth di mostrare i tuoi dispositivi</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrik nota solo quando si collegano dispositivi audio e ne legge nome e batteria. Niente viene abbinato o collegato.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>Bluetooth è spento o assente. Attivalo nelle impostazioni Bluetooth del tuo computer e i tuoi dispositivi compariranno quando si collegano.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Niente lascia il tuo computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>Disconnessioni</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>Appare brevemente nel notch quando uno si disconnette</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>Mostra la batteria quando apri la custodia</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>I tuoi AirPods o Beats, quando apri la custodia proprio accanto a questo computer</translation>
    </message>
    <message>
        <source>AirPods &amp; Bluetooth</source>
        <translation>AirPods e Bluetooth</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarAgendaPage</name>
    <message>
        <source>Opens Calendar</source>
        <translation>Apre Calendario</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>con videochiamata</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Apri Calendario</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>Installa xdg-utils per partecipare</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>Scegli un browser predefinito</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>L’app per le riunioni non si è aperta</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>Mostra i tuoi prossimi eventi nella navigazione del notch</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>Spento: Lumrik non può leggere le cartelle di calendario che hai scelto</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Spento finché non scegli una cartella di calendario che Lumrik possa leggere</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>Scegli la tua cartella di calendario</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrik legge i file .ics di una cartella di calendario (quella gestita da vdirsyncer o khal) per mostrare i tuoi eventi nel notch.</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>Scegli un’altra cartella di calendario</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>Lumrik non può leggere le cartelle di calendario che hai scelto. Scegline una che possa leggere e i tuoi eventi appariranno nel notch.</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>I tuoi eventi restano su questo computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Scegli cartella…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Ancora niente copiato</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>Nascosto durante la condivisione dello schermo</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>I tuoi appunti tornano quando la condivisione o la registrazione finisce.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>Togli «%1» dai fissati</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>Fissa «%1»</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>Testi, link, immagini e file che copi compaiono qui.
Le copie segnate come segrete non vengono mai tenute.</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Togli dai fissati</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>, fissato</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>Lo copia negli appunti</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>Cancella tutto tranne i fissati</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>Fissa in cima</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>Lo copia negli appunti come nuovo elemento</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Aggiunge l’evento al calendario predefinito</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>Niente nella cronologia</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1 elemento, fissati inclusi</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n elemento, fissati inclusi</numerusform>
            <numerusform>%n elementi, fissati inclusi</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Cronologia degli appunti</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>Mostra ciò che hai copiato di recente nella navigazione del notch</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>Gli elementi fissati restano finché non li togli dai fissati</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>Nascondi durante la condivisione dello schermo</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>Mentre lo schermo è condiviso o registrato, la pagina degli appunti e i suoi banner non mostrano nessuno dei tuoi elementi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>La cronologia resta su questo computer, solo in memoria: non viene mai salvata e sparisce quando Lumrik si chiude o il modulo viene disattivato. Le copie dei gestori di password e quelle che il programma di origine segna come segrete vengono ignorate; una password copiata da un normale editor viene tenuta come qualsiasi testo.</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>Aggiungi cripto</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>Mostra il suo grafico</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>Modifica watchlist</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Colori recenti</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Togli dai fissati</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copia come</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>Fai clic sul contagocce, poi su un colore qualsiasi dello schermo, e incollalo dove vuoi. Esc annulla. I colori recenti sono nell’intestazione della pagina Appunti, oppure fai clic destro sul contagocce. Restano su questo computer.</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Mostra nel notch</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>Un contagocce nella navigazione del notch. La scorciatoia funziona comunque</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copia come</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>Preleva un colore ovunque</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>Colori recenti</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>Il tuo ultimo colore (%n). I fissati restano finché non li togli dai fissati</numerusform>
            <numerusform>I tuoi ultimi %n colori. I fissati restano finché non li togli dai fissati</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>Selezione del colore disattivata: questo desktop Wayland non offre un portale per il selettore colori.</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>Il prelievo è disattivato: questo desktop non offre un portale per il selettore di colore. Su sway e gli altri desktop wlroots installa xdg-desktop-portal-wlr e slurp, tieni PipeWire in esecuzione e riavvia Lumrik.</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>Su questo desktop il prelievo passa da xdg-desktop-portal-wlr, che richiede PipeWire in esecuzione e slurp installato.</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>Nessun colore sotto il puntatore</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>Rosso %1, verde %2, blu %3</translation>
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
        <translation>Apri Orologi</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Mancano %1</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1, 1 altro timer</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1, altri %2 timer</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Attivo finché non lo disattivi</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>Ancora %1</translation>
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
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>In riproduzione, %1, %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>Valute</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>I tassi delle valute fiat sono giornalieri e conservati per l’uso offline; i prezzi delle cripto seguono il tuo intervallo di aggiornamento delle cripto.</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Convertitore di valute</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>Mostra il convertitore nella navigazione del notch</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Valute</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>Disattivane una per escluderla dal convertitore. Una delle due resta sempre attiva.</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>Le cripto che segui</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>Valute fiat</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>Dollaro, euro e altre valute del mondo</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>Coppia predefinita</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>Valuta di partenza</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>Valuta di arrivo</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>Aggiungi cripto</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>Nessuna cripto seguita</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Caricamento dei prezzi…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>Cripto precedente</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>Cripto successiva</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>Tasso approssimativo</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>Il grafico è offline</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>Nessun grafico per questo token</translation>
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
        <translation>Grafico dei prezzi</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>Ricevi un avviso quando una cripto supera un prezzo</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>1 avviso</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>Cripto e Azioni hanno ciascuna una propria sezione nel notch.</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>Cripto e azioni condividono una sezione, Mercati, nel notch. Le azioni appaiono appena ne aggiungi una.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercati</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>Cripto e azioni nel tuo notch</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>Modulo cripto</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>Mostra i prezzi delle criptovalute nel tuo notch</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>Modulo azioni</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>Mostra i prezzi delle azioni nel tuo notch</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>Separa cripto e azioni</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>Due sezioni nel notch invece di Mercati</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>Valuta di visualizzazione predefinita</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>Notch chiuso</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>Se spento, i prezzi appaiono solo quando apri il notch. La musica e le attività in tempo reale appaiono comunque nel notch chiuso.</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>Prezzi nel notch chiuso</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>Alterna le cripto automaticamente</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>Ruota tra le cripto che segui. Se spento, resta sulla cripto che hai scelto</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>Intervallo di rotazione</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>Tempo tra un cambio di cripto e l’altro</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>Dati di mercato</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>I prezzi arrivano dal servizio prezzi di Lumrik (lo stesso file in cache per tutti; non viene inviato alcun elenco di cripto né identificativo), con gli exchange contattati direttamente come riserva. I token DEX sono valutati in base alle loro coppie di scambio on-chain.</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>I prezzi arrivano direttamente dagli exchange. I token DEX sono valutati in base alle loro coppie di scambio on-chain.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>Quanto spesso aggiornare i prezzi e controllare gli avvisi di prezzo</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Avvisi di prezzo</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>Una moneta e il suo prezzo accanto al notch mentre è chiuso</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>I prezzi mostrano</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>Il prezzo in bianco, o la variazione del giorno: verde se è salito, rosso se è sceso</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>Intervallo di aggiornamento cripto</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>Cerca valute</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>scambia</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Prezzo non disponibile</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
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
        <translation>Scegli la cartella in cui il browser salva i download</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>Quando un download finisce, con «Aggiungi al vassoio» e «Mostra nella cartella»</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>Spento: Lumrik non può leggere questa cartella. Controlla i suoi permessi o scegline un’altra</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Spento finché Lumrik non può vedere questa cartella</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Consenti a Lumrik di vedere questa cartella</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrik legge solo nome, dimensione e anteprima dei nuovi file nella tua cartella dei download, per mostrare il banner.</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrik non può vedere questa cartella</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>Controlla i permessi della cartella o scegline un’altra.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Niente lascia il tuo computer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>Usa Scaricati</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Cartella dei download</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>Scegli un’altra cartella o torna a Scaricati</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1. Lumrik legge qui solo nome, dimensione e anteprima dei nuovi file, e niente lascia il tuo computer.</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>Scambia valute</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>Cerca valute</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>Converti da %1</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>Converti in %1</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>Vassoio file</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>Rimuovi tutti i file dal vassoio</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>Rilascia per aggiungere</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>Il vassoio è vuoto</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>Trascina i file sul notch per averli a portata di mano</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Restano qui finché non esci da Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>Casuale attivo</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>Casuale spento</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Ripeti uno</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>Ripetizione attiva</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Ripeti tutto</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>Ripetizione spenta</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>Indietro di 15 secondi</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>Avanti di 15 secondi</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>Nascondi testo</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Niente in riproduzione</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>Riproduci qualcosa in un lettore musicale
e apparirà qui.</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>In riproduzione, %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>In riproduzione, %1, %2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>Uno</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Spenta</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>Scansione del volto</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 percento</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>Nessuna fotocamera trovata. Apri il coperchio o collega una fotocamera.</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>Ci è voluto troppo tempo. Riprova con una luce uniforme, a circa un braccio di distanza dallo schermo.</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>La configurazione si è interrotta perché lo schermo si è bloccato.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Qualcosa è andato storto. Riprova.</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>Il tuo account non può aprire la fotocamera (di solito serve il gruppo video).</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Configura lo sblocco con il volto</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>La tua password di accesso</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>Per configurare un volto serve la password con cui accedi. La verifica il sistema; Lumrik non la conserva.</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Password di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Fotocamera: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>Lo sblocco con il volto è pronto</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>Ecco come avviarlo nella schermata di blocco.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Il tuo volto</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>Consenti lo sblocco con il volto</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Salta lo sblocco con il volto</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>Se salti, lo sblocco con il volto si disattiva. Il tuo volto resta salvato, quindi puoi completare più tardi attivandolo in Impostazioni › Schermata di blocco.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Necessario</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>Verifica di ciò che serve allo sblocco con il volto…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>Prima configura il tuo volto.</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>Tutto ciò che serve allo sblocco con il volto è pronto.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>Sblocca con il volto</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>Torna al computer, guardalo e sbatti le palpebre una volta.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Resta su questo computer</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>Il modello del tuo volto è conservato nel tuo portachiavi di accesso. Non viene caricato nulla.</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>Fotocamera per pochi secondi</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>Solo quando torni alla schermata di blocco. Una normale fotocamera non ha un sensore di profondità, quindi è una comodità, non un lettore di impronte digitali.</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Configura lo sblocco con il volto</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrik non ha accesso alla fotocamera.</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>Prima, la tua password di accesso</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrik verifica che questo account sia tuo prima di salvare il tuo volto. La password non viene conservata.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Password di accesso</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>Guarda la fotocamera</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>Muovi lentamente la testa in un piccolo cerchio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Avvio della fotocamera…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1% completato</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>Il tuo volto è salvato.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Ci siamo quasi</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>Lo sblocco con il volto ha ancora bisogno di un permesso prima di poter partire.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>Lo sblocco con il volto è attivo</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>Nella schermata di blocco guarda il computer e sbatti le palpebre una volta. Puoi cambiarlo quando vuoi in Impostazioni › Schermata di blocco.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>Nella schermata di blocco, premi Ctrl due volte di seguito, senza altri tasti.</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>Si avvia anche da solo</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>Quando torni al computer, ti cerca da solo.</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>Poi sbatti le palpebre una volta</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>Una volta riconosciuto il tuo volto, basta un battito di ciglia per sbloccare la sessione.</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Premi due volte Ctrl</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>È tutto pronto</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Ora Lumrik vive nel tuo notch. Ecco come raggiungerlo.</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>Passa sopra il notch per aprirlo. Sposta il puntatore altrove per chiuderlo.</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>Premi %1 ovunque per aprirlo o chiuderlo.</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>L’icona nel vassoio riapre le impostazioni, gli avvisi e questo tour.</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>Fai clic sulla campanella di una cripto o di un’azione per impostare un avviso di prezzo.</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>Lasciato disattivato: %1. Attivali quando vuoi in Impostazioni › Privacy.</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Tour di Lumrik</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>Mostra il passaggio precedente.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>Termina il tour e apre le impostazioni.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>Salta il tour</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>Termina il tour. Esc fa lo stesso.</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Passaggio %1 di %2</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>Termina il tour.</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>Mostra il passaggio successivo.</translation>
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
        <translation>Il caricatore è stato scollegato, quindi il computer può di nuovo andare in sospensione</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>La batteria è sotto il %1%, quindi il computer può di nuovo andare in sospensione</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Il computer può di nuovo andare in sospensione</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>Mantieni attivo è terminato</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>Ancora 1 ora</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>Mantieni attivo non è partito</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>La batteria è sotto il %1%. Collega il caricatore o cambia questa opzione in Impostazioni › Extra</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>Il computer non l’ha permesso in questo momento. Riprova tra poco</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Il computer resta attivo</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>Finché non lo disattivi</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>Mantieni attivo è spento</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>Qui non è in funzione né logind né un gestore di sessione che impedisca la sospensione. Accedi a una sessione desktop completa</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>Il sistema non ha permesso al tuo account di impedire la sospensione. Chiedi all’amministratore</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>Quando è attivo, il computer non va in sospensione da solo. Chiudere il coperchio può comunque sospenderlo. Anche nel menu del vassoio di sistema.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Fino a</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>Oggi, o domani se quell’ora è già passata</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>Mantieni acceso lo schermo</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>Se spento, lo schermo può comunque attenuarsi e spegnersi mentre il computer resta attivo</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Livello batteria</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>Ferma con batteria scarica</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>Termina a batteria sotto questo livello</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>Ferma se scollegato</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>Termina quando il caricatore viene scollegato</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Mostra nel notch</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>Una tazza e il tempo rimasto nel notch chiuso mentre è attivo</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>Attiva o disattiva Mantieni attivo da qualsiasi punto</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>Impedisci al computer di andare in sospensione da solo</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Attivo finché non lo disattivi</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>Attivo · ancora %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>La schermata di blocco del tuo desktop non mostra nulla degli altri programmi, quindi queste opzioni restano disattivate.</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>Mostra nella schermata di blocco</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>Non disponibile: niente può essere disegnato sopra la schermata di blocco di questo desktop</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>Controlli musica nella schermata di blocco</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>La schermata di blocco del tuo desktop mostra i controlli propri del lettore</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Sblocco con il volto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>Configura per questa fotocamera…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>Configura di nuovo</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configura…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>Avvia automaticamente al tuo ritorno</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>Muovere il puntatore, premere un tasto o riattivare lo schermo avvia una scansione rapida</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Il tuo volto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatica (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non collegata)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>Mercati</translation>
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
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Muto</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>Caricamento del testo</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Nessun testo</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Strumentale</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicSettingsContent</name>
    <message>
        <source>When on, browser playback only appears for music services (%1, and more). Music apps are unaffected.</source>
        <translation>Se attivo, la riproduzione nel browser appare solo per i servizi musicali (%1 e altri). Le app musicali non sono interessate.</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Funziona con Spotify, altre app musicali e siti musicali nel browser, rilevati automaticamente. Non serve scegliere un’app.</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>Modulo musica</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>Mostra il lettore musicale nel tuo notch</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>Mostra il pulsante del testo</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>Testi sincronizzati, scaricati solo quando vengono mostrati</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>Mostra il pulsante del dispositivo di uscita</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>Scegli dalla pagina musica dove riprodurre l’audio</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>Rileva la riproduzione automaticamente</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>Passa a Musica quando viene rilevata una riproduzione</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>Riproduzione nel browser</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>Solo siti musicali</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>Ignora i video e gli altri siti nel browser</translation>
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
        <translation>%1, muto</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>Il volume di questa uscita non può essere cambiato da questo computer</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>Non disponibile per questa uscita</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>Riattiva l’audio</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>Disattiva l’audio</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>Nascosto: Lumrik appare solo sullo schermo integrato</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>Schermo integrato con notch della fotocamera</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>Schermo integrato</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Schermo principale</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>Schermo esterno</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>L’isola fluttua appena sotto il centro del bordo superiore. Imposta dimensione e posizione di ogni stile in Dimensione e posizione, qui sopra. Gli schermi non impostati mostrano il notch su uno schermo con notch della fotocamera o, se manca, su quello principale.</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>Stile su %1</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>Solo sullo schermo integrato</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>Gli altri schermi non mostrano nulla mentre lo schermo integrato è acceso. A coperchio chiuso valgono le scelte qui sopra</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>Al %1 quando è a batteria</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>Attività in tempo reale</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>Ciò che il notch chiuso mostra mentre accade. Un interruttore spento interrompe del tutto quel controllo.</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>Timer di Orologi</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Spento finché Lumrik non ha accesso in lettura</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrik non può leggere i tuoi timer di Orologi</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>Il computer deve consentire l’accesso in lettura alla cartella dei timer di Orologi. Aprila, dai a Lumrik l’accesso in lettura, poi torna qui.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>Volume e luminosità</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>Mostra il livello mentre lo cambi</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>Mostra il livello della batteria quando colleghi il caricatore</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>Avvisi batteria</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>Appaiono come notifica sotto il notch, con il tuo suono di notifica.</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Caricatore scollegato</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>Quando il computer passa a batteria</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Carica completa</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>Quando la batteria è carica con il caricatore collegato</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>Conta alla rovescia i timer scritti in %1</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik legge solo i timer in quella cartella.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>Ignora notifica</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>Tutti i moduli sono spenti</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>Attiva un modulo nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>Impossibile leggere i file trascinati</translation>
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
        <translation>Mostrati nel notch o sotto quando accadono. Gli avvisi di prezzo e i promemoria riunioni si impostano in Avvisi di prezzo e Calendario.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>Suono di notifica</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>Suona quando appare una notifica</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Notifica di prova</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>Mostra un banner di esempio sotto il notch, con il suo suono</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>Gli avvisi di prezzo e i promemoria riunioni appaiono sotto il notch. Il suono segue il volume dei suoni di evento del desktop. Resta muto quando i suoni di evento sono spenti.</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>Gli avvisi di prezzo e i promemoria riunioni appaiono sotto il notch. Il suono segue il volume dei suoni di evento del desktop. I suoni di evento sono spenti nelle impostazioni audio del desktop, quindi resta muto.</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Questa è una notifica di Lumrik</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>Ecco come appaiono gli avvisi di prezzo e i promemoria riunioni</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Salta lo sblocco con il volto</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Inizia a usare Lumrik</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passaggio %1 di %2</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>Salta il tour</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>Chiudi il tour</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Benvenuto in Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>Rendilo tuo</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>Scegli cosa mettere nel tuo notch. Potrai cambiare tutto più tardi nelle impostazioni.</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>Cripto che segui</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icona nel vassoio</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertBellButton</name>
    <message>
        <source>Set a price alert</source>
        <translation>Imposta un avviso di prezzo</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>Avvisi di prezzo, %1 attivi</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>Avviso %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>ora %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>Avvisa una volta, poi tieni l’avviso come scattato</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>Avvisa ogni volta che il prezzo supera l’obiettivo, al massimo una volta all’ora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Prezzo obiettivo</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>Imposta avviso</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>Le notifiche sono spente, quindi gli avvisi appaiono solo sotto il notch.</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>Riattiva avviso</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Elimina avviso</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Si ripete</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>Cuffie e Bluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>Per mostrare cuffie e altoparlanti, con il livello della batteria, quando si collegano.</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>Banner dei download</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>Per avvisarti quando un download termina. Vengono letti solo nome, dimensione e anteprima dei nuovi file.</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>In attesa di una risposta</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privacy fin dalla progettazione</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>Prezzi, musica e il tuo notch funzionano senza alcun permesso.</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>Permessi chiesti solo quando servono</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>Se attivi lo sblocco con il volto, il selettore finestre o un avviso di prezzo, Lumrik ti spiega prima perché gli serve un permesso.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Resta su questo computer</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>I tuoi file, la musica, il calendario e la fotocamera restano su questo computer. I prezzi sono dati di mercato pubblici, scaricati senza alcun account.</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>Alcuni permessi</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>Prezzi, musica e il tuo notch non ne hanno bisogno. Queste funzioni sono attive e per funzionare hanno bisogno del tuo consenso.</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>I tuoi file, la musica, il calendario e la fotocamera restano su questo computer</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Condividi conteggi di utilizzo anonimi</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>Alcuni conteggi, come quali di queste pagine sono state viste, aiutano a migliorare Lumrik. Non contengono nulla di ciò che leggi, riproduci o digiti.</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>Impostazioni › Privacy mostra tutti i permessi e dove cambiarli.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>Spento per ora</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>Se salti un permesso qui, resta disattivato finché non lo attivi in Impostazioni › Privacy, dove trovi tutti i permessi.</translation>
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
        <translation>Posizione di riproduzione</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>Blocco dello schermo…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>Sospensione…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>Chiusura di %n app e sospensione…</numerusform>
            <numerusform>Chiusura di %n app e sospensione…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>Chiusura di %n app e blocco…</numerusform>
            <numerusform>Chiusura di %n app e blocco…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>Chiusura di %n app…</numerusform>
            <numerusform>Chiusura di %n app…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Blocca schermo</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Niente</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>Tra %n s. Premi %1 per farlo subito</numerusform>
            <numerusform>Tra %n s. Premi %1 per farlo subito</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>Ne restano %1 su %2…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>un’app</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>In attesa di %1</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>In attesa di %1 e di %n altra</numerusform>
            <numerusform>In attesa di %1 e di altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>Forse chiede di salvare. Niente viene chiuso forzatamente</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>Sospendi comunque</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>Blocca comunque</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>Nessuna app da chiudere</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>Il gestore di file, Lumrik e le app che tieni aperte restano</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>%n app chiusa</numerusform>
            <numerusform>%n app chiuse</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>Il computer non è andato in sospensione</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>Il sistema ha rifiutato la sospensione. Usa la sospensione del tuo desktop</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>Chiudi tutto e sospendi</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>Alle app viene chiesto di chiudersi come con il loro pulsante di chiusura: un’app che chiede di salvare tiene attivo il computer finché non rispondi, e niente viene mai chiuso forzatamente. Chiudi il banner per restare attivo. Il gestore di file e Lumrik restano sempre aperti.</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>Chiudi tutte le app aperte con una scorciatoia, poi sospendi il computer</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>Quando tutte le app sono chiuse, il computer va in sospensione</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>Lo schermo si spegne e si blocca, mentre download e musica continuano</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>Chiudi solo le app</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>Premila di nuovo durante il conto alla rovescia per non aspettare</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Dopo la chiusura</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>Nessun’altra app è aperta</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>Aggiungi un’app aperta</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Tieni aperte</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>Le app elencate qui restano aperte</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>Chiudi anche %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>Colori recenti</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Togli dai fissati</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>Coppia recente: da %1 a %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>Comunicazioni</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>Aggiornamento consigliato</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>Questa versione di Lumrik non è aggiornata. Aggiornando ricevi le ultime correzioni.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>Consenti…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Impostazioni di Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>Condividi il tuo notch</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>Un’immagine del tuo notch per X, o per qualsiasi altro posto.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>Mostra il brano in riproduzione</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>Pubblica su X</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>La scheda mostra il brano in riproduzione. Tutto il resto sono prezzi di mercato pubblici o esempi.</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>Sulla scheda ci sono solo prezzi di mercato pubblici ed esempi: Calendario e Musica mostrano una giornata e un brano inventati.</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>Salva la scheda</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>Anteprima della scheda: il notch sulla pagina %1</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>Anteprima della scheda: il notch sulla pagina %1, con %2</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>Immagine copiata — incollala nel tuo post (Ctrl+V).</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>Immagine copiata.</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>Immagine salvata.</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>Impossibile creare l’immagine. Riprova.</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>Non copiato. Copia di nuovo.</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>Condividi il tuo notch</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>Il grafico è offline</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Grafico dei prezzi</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>Le tue azioni</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>Cerca azioni</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>Aggiungi per nome o simbolo, come Apple o 0700.HK</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>Azioni nel notch chiuso</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>Le azioni si uniscono alla rotazione delle cripto nel notch chiuso.</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>Prezzi delle azioni nel notch chiuso</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>Un’azione e la sua variazione nel notch chiuso</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>Dati di borsa</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>I prezzi arrivano da Yahoo Finance, richiesti da questo computer, con il servizio prezzi di Lumrik come riserva; si aggiornano solo mentre il mercato dell’azione è aperto. La maggior parte dei mercati fuori dagli USA è in ritardo di circa 15 minuti. Gli ultimi prezzi restano su questo computer, quindi si vedono anche offline.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>Quanto spesso aggiornare i mercati aperti e controllare gli avvisi sulle azioni</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>Avvisi sulle azioni</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>Imposta un avviso con la campanella nella pagina di un’azione. Gli avvisi seguono l’interruttore Avvisi di prezzo nella pagina Avvisi di prezzo.</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>Ancora nessuna azione</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>Cerca qui sotto per aggiungerne una.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>Sposta su %1</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>Sposta giù %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>La tua lista è piena</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>Rimuovi un’azione per aggiungerne un’altra.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>La ricerca non è disponibile al momento</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Seguita</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>Nessun avviso sulle azioni</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>Ricevi un avviso quando un’azione supera un prezzo</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>Avviso su</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Elimina avviso</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>Intervallo di aggiornamento azioni</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>Intervallo del grafico</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Apre il file</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Converti in</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>Rimuovi dal vassoio</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>Svuota vassoio</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>Troppo lungo</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Troppo grande</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>Non convertito: il documento ha più di %1 pagine.</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>Conversione interrotta: ha richiesto più di un’ora.</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>Conversione interrotta: il risultato occuperebbe troppo spazio su disco.</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1+ pagine</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>Rimuovi dalla watchlist</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>Già nella tua watchlist</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>Aggiungi alla watchlist</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, nella watchlist</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>Ancora nessuna cripto. Aggiungine una qui sotto per vederla nel tuo notch.</translation>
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
        <translation>Aggiungi cripto</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>Trascina le cripto per riordinarle. La ricerca trova le cripto dei grandi exchange e i token degli exchange decentralizzati.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 di %2 cripto</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>La watchlist è piena</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Aggiungi cripto per nome o simbolo</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popolari</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Benvenuto in Lumrik</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>Il tuo notch ha finalmente un lavoro: cripto, azioni e la tua musica, a portata di puntatore.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercati</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>Prezzi e un grafico di 1 giorno per le cripto e le azioni che segui.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>Copertina e controlli per qualsiasi cosa sia in riproduzione.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>Valute e le tue cripto, convertite passandoci sopra con il puntatore.</translation>
    </message>
</context>
</TS>
