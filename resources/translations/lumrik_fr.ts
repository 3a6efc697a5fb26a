<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>Met le haut de votre écran au travail : cours des cryptos et des actions, un convertisseur, votre musique, votre presse-papiers, un calendrier et un bac à fichiers.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>Visites</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Visite de bienvenue</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>Revoir l’introduction et les étapes d’autorisation.</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>Revoir la visite</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>Visite de l’encoche</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>Revoir la visite guidée de l’encoche.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>Partager votre encoche</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>Une image de votre encoche à publier, avec des prix d’exemple et aucune de vos données.</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Aucun résultat pour « %1 ».</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La recherche n’est pas disponible pour le moment. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>Votre liste est pleine. Retirez une action pour en ajouter une autre.</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>Actions, ETF et indices des marchés du monde entier.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>Aucune action ne correspond à « %1 ».</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La recherche n’est pas disponible pour le moment. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>Maintenant %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>Maintenant %1.</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>À nouveau après une hausse au-dessus de %1</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>À nouveau après une baisse sous %1</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>En attente : les cours sont affichés en %1, cette alerte est en %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>Taux approximatif · environ %1 maintenant. Se déclenche dès que les taux de change en direct sont chargés.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>Active · maintenant %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1 est déjà sous ce prix.</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1 est déjà au-dessus de ce prix.</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>Vous pouvez garder jusqu’à %n alerte.</numerusform>
            <numerusform>Vous pouvez garder jusqu’à %n alertes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>Impossible d’enregistrer l’alerte.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Redémarrez Lumrik pour utiliser %1.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Accès au navigateur</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>Chargeur débranché</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>Sur batterie, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>Batterie très faible</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>%1&#xa0;% restants. Branchez bientôt votre chargeur</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Charge complète</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>Vous pouvez débrancher votre chargeur</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessory</name>
    <message>
        <source>Bluetooth device</source>
        <translation>Appareil Bluetooth</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>Boîtier ouvert</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessoryBattery</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>Gauche et droite</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Boîtier</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik peut voir quel onglet joue dans %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Autorisez Lumrik à voir quel onglet joue dans %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Bloqué pour %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Ouvrez Chrome, Chromium ou Brave pour voir leur état</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>Plus d’évènements aujourd’hui</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Aucun évènement</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>Aucun évènement horaire</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>Prochain évènement affiché</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>Affiche %1, %2</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>Évènement ajouté</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>Choisissez dans les réglages un dossier de calendrier où Lumrik peut écrire, puis réessayez.</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>Cette version ne peut pas lire les fichiers de calendrier.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Impossible d’ajouter l’évènement.</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 autres</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>%1 sur la journée</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>Cliquez pour ajouter un évènement</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel évènement</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>Nouvel événement à %1</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>Rejoindre la réunion %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>avec des évènements</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Aller à aujourd’hui</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semaine précédente</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semaine suivante</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>Revenir au prochain évènement</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>Ouvrir dans le calendrier</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>Affiche à nouveau le prochain évènement</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>Affiche les détails</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>Toute la journée : %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>dans %1 h</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>dans %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>Non ouvert : xdg-open est absent. Installez xdg-utils</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>Non ouvert : choisissez un navigateur web par défaut dans les réglages de votre bureau</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>Non ouvert : l’app de réunion n’a pas démarré. Vérifiez qu’elle est installée</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>Commence maintenant</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>La réunion ne s’est pas ouverte</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>Nouvel évènement</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>Titre de l’évènement</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel évènement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>15 minutes plus tôt</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>15 minutes plus tard</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Ajoute l’événement à votre calendrier par défaut</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>Les dossiers de calendrier sont illisibles</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>Le calendrier n’est pas disponible</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>Votre journée dans l’encoche</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>Aucun des dossiers choisis n’est lisible. Choisissez-les à nouveau dans Réglages › Calendrier.</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>Votre prochaine réunion avec un bouton Rejoindre, d’un coup d’œil. Choisissez les dossiers où vos calendriers se synchronisent ; les évènements restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>Choisir les dossiers de calendrier</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>Aujourd’hui et demain</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>Nouvel évènement</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>Choisissez les dossiers où vos calendriers se synchronisent pour voir vos évènements dans l’encoche</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>Aucun des dossiers choisis n’est lisible</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>Nouveaux évènements et invitations</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>Les invitations refusées par l’une de vos adresses sont masquées.</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>Ajouter les nouveaux évènements à</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>Le calendrier dans lequel l’éditeur de l’encoche écrit</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>Vos adresses</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>vous@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>Adresses e-mail qui reçoivent les invitations, séparées par des virgules</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Encoche</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>Les évènements viennent de tous les dossiers choisis. Les invitations refusées sont masquées.</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>Afficher les évènements pour</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>Les évènements de demain apparaissent sous ceux d’aujourd’hui</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom, Microsoft Teams et Webex s’ouvrent dans leur app si elle est installée, sinon dans votre navigateur. Google Meet s’ouvre toujours dans le navigateur.</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Rappels de réunion</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>Une bannière sous l’encoche 5 minutes avant un appel vidéo, puis au début, avec un bouton Rejoindre</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>Ouvrir les réunions dans leur app</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>Rejoindre ouvre l’app de réunion plutôt que le navigateur</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>En tirer le meilleur</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrik lit les dossiers de calendrier de cet ordinateur : tout compte synchronisé dans l’un d’eux apparaît, Google, Microsoft Exchange et Outlook.com, iCloud, Yahoo, Nextcloud et autres serveurs CalDAV, ainsi que les calendriers abonnés. Configurez vdirsyncer (ou un autre outil de synchronisation CalDAV) pour synchroniser un compte dans un dossier, puis ajoutez ce dossier ci-dessus.</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>Connecter vos comptes</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Synchronisez Google, Outlook ou d’autres comptes dans un dossier de calendrier</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>Liens de réunion pris en charge</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom, Google Meet, Microsoft Teams, Webex et FaceTime, trouvés dans le lien, le lieu ou les notes d’un évènement</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>Choisir un dossier de calendrier</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrik lit les fichiers .ics de ces dossiers (la structure vdir de vdirsyncer et khal) pour afficher vos évènements dans l’encoche. Ils ne sont jamais envoyés nulle part.</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>Dossiers de calendrier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>Trouvé sur cet ordinateur : %1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>Premier calendrier modifiable</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>Lecture de %n dossier</numerusform>
            <numerusform>Lecture de %n dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Mettre en forme</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>Nouvel évènement</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1, toute la journée</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>Non copié</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>Le bureau n’a pas laissé Lumrik prendre le presse-papiers. Copiez à nouveau.</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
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
        <translation>%1 j</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>Image %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 autres</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>Lien web sécurisé</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>Lien web</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>Texte long</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln caractère</numerusform>
            <numerusform>%Ln caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>Lecture du texte…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>Lit le texte de cette image sur cet ordinateur et le copie</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>Texte de l’image</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel évènement</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Évènement</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>Ajouté au calendrier</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>Cette langue ne peut pas être traduite sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>Impossible de traduire ce texte.</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>Aucun texte trouvé dans cette image.</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Autorisez Lumrik à utiliser vos calendriers, puis réessayez.</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>Aucun dossier de calendrier où ajouter des évènements.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Impossible d’ajouter l’évènement.</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Mettre en forme</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>Ajouter « %1 » au calendrier ?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>Traduire depuis l’%1 ?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>Mettre en forme ce JSON ?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>Le copie joliment indenté</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>Nettoyer ce lien ?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>Le copie sans pistage</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>Impossible de lire cette image.</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>Installez le paquet %1 pour traduire l’%2 en %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1 : l’option « %2 » demande une valeur</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1 : option inconnue « %2 » (voir « %1 --help »)</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1 : « %2 » et « %3 » ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>Ouvrir ou fermer l’encoche de l’écran sous le pointeur (démarre Lumrik s’il ne tourne pas)</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>Afficher la fenêtre des réglages</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>Quitter le Lumrik en cours</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>Afficher aussi les étapes du lancement et d’autres détails</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Afficher la version et quitter</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>Utilisation : %1 [OPTION]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>Une encoche en haut de chaque écran : cours, musique, fichiers et outils rapides.</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>Relancé pendant qu’il tourne, Lumrik transmet la demande à la copie en cours et se termine.</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>Tout quitter et mettre en veille, comme son raccourci, tant que le raccourci est activé</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>Activer ou désactiver le maintien en éveil, comme son raccourci, tant que le raccourci est activé</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>Prélever une couleur à l’écran, comme le raccourci du sélecteur de couleur, tant que le raccourci est activé</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1 : impossible de démarrer sans affichage (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1 : impossible de démarrer sans affichage (l’affichage X11 « %2 » ne peut pas être ouvert)</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1 : Lumrik n’est pas lancé</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1 : impossible de démarrer sans affichage</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1 : aucun bus de session pour joindre un Lumrik en cours</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>Relâchez sur la carte pour le garder</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>1 fichier dans le bac à fichiers</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>%n fichier dans le bac à fichiers</numerusform>
            <numerusform>%n fichiers dans le bac à fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1 fichier · relâchez sur la carte pour le garder</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n fichier · relâchez sur la carte pour le garder</numerusform>
            <numerusform>%n fichiers · relâchez sur la carte pour les garder</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Bac à fichiers</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n enregistré</numerusform>
            <numerusform>%n enregistrés</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>Garder pour plus tard</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>Chargement des cours…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Cours indisponible</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>Taux indisponibles</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>Dollar américain</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dollar australien</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>Yuan chinois</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Livre turque</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Won sud-coréen</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Réal brésilien</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Roupie indienne</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Peso mexicain</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Dollar de Singapour</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Dollar de Hong Kong</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>Taux de change approximatifs</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>Taux du %1</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik s’est fermé de manière inattendue</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Envoyer le rapport de plantage pour aider à corriger le problème ?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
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
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>Chargement du graphique</translation>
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
        <translation>Lumrik va continuer d’essayer.</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>Les cours sont hors ligne</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>Le graphique est hors ligne</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik : ouvrir ou fermer l’encoche</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>Ouvrir ou fermer l’encoche de l’écran sous le pointeur</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>Quitter toutes les apps ouvertes, puis mettre en veille ou verrouiller selon le réglage</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik : tout quitter et mettre en veille</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>Activer ou désactiver le maintien en éveil</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik : maintien en éveil activé ou désactivé</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Prélever une couleur à l’écran</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik : prélever une couleur</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 téléchargé</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n fichier téléchargé</numerusform>
            <numerusform>%n fichiers téléchargés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>Copié · Collez avec Ctrl+V</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>Ajouter au bac</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>Tout ajouter au bac</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>Le module d’analyse du visage est absent ou endommagé (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>Le modèle des repères du visage est absent ou endommagé (%1)</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>Le déverrouillage par le visage n’est pas inclus dans cette version</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>Le modèle de reconnaissance du visage n’est pas installé (%1)</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>Le modèle de reconnaissance du visage est endommagé (%1)</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>Configurez le déverrouillage facial pour cette caméra</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>Votre visage n’est pas encore configuré avec « %1 »</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>Ce n’est pas le mot de passe de session de ce compte.</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>Votre mot de passe n’a pas pu être vérifié. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>Votre compte ne peut pas ouvrir la caméra (il doit en général faire partie du groupe video)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>Non disponible dans cette version de Lumrik</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>Configurez votre visage ci-dessous</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>Configurez votre visage pour « %1 »</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>Prêt à être activé</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>Activé. Regardez la caméra à votre retour et clignez des yeux une fois</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>Activé. Activez « Démarrer automatiquement » pour qu’il vous cherche à votre retour</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>Ne regarde que si « Démarrer automatiquement » est activé</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>Regardez la caméra pour déverrouiller</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>Configuré pour %1</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configuré</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>Quelques secondes suffisent : regardez la caméra et tournez la tête en cercle</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>Le déverrouillage facial est une commodité, moins sûre que votre mot de passe. Il utilise une caméra ordinaire : une photo ou une vidéo de vous, ou de quelqu’un qui vous ressemble beaucoup, pourrait déverrouiller votre session. Votre modèle de visage est conservé dans votre trousseau de clés, où tout programme que vous lancez peut le lire. Aucun mot de passe n’est conservé : configurer un visage demande une fois votre mot de passe de session, et le système le vérifie. Tant que l’écran est verrouillé, la caméra regarde quelques secondes à la fois, jamais plus de 20 secondes par verrouillage ni deux minutes par heure, et aucune image n’est jamais enregistrée.</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>Activé. Appuyez deux fois sur Ctrl à l’écran de verrouillage</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>Appuyez deux fois sur Ctrl à l’écran de verrouillage pour déverrouiller</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>Regardez la caméra pour déverrouiller, ou appuyez deux fois sur Ctrl</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponible : %1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>Configurez à nouveau votre visage : le déverrouillage par le visage distingue désormais les visages autrement</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>Créé par une version antérieure du déverrouillage par le visage : configurez-le à nouveau</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>Votre visage est configuré, mais votre trousseau de clés est verrouillé : le déverrouillage par le visage ne peut pas le lire. Déverrouillez le trousseau, ou déconnectez-vous puis reconnectez-vous</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>Le déverrouillage par le visage ne peut pas lire votre visage : aucun trousseau de clés ne répond. Déconnectez-vous puis reconnectez-vous, ou vérifiez que le trousseau de votre bureau fonctionne</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>Configuré, dans votre trousseau de clés, qui est verrouillé</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>Avec « Démarrer automatiquement à votre retour » désactivé, il ne regarde que lorsque vous appuyez deux fois sur Ctrl.</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>Avec « Démarrer automatiquement à votre retour » désactivé, il ne regarde pas tant que l’écran est verrouillé.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>« %1 » n’est pas connectée. Branchez-la, ou choisissez Automatique sous Caméra dans les réglages.</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>« %1 » n’est pas connectée</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>Aucune caméra disponible</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>Le déverrouillage facial connaît votre visage. Clignez des yeux une fois quand vous revenez à l’écran de verrouillage.</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>Centrez votre visage dans le cercle.</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>Rapprochez-vous un peu.</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>Assurez-vous que seul votre visage est visible.</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>Regardez droit vers la caméra.</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>Tournez lentement la tête pour compléter le cercle.</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>Continuez. Remplissez le reste du cercle.</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>C’est bon.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>La configuration de votre visage nécessite votre mot de passe de session.</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>Impossible d’enregistrer dans le trousseau de clés.</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>Vous venez d’envoyer un avis. Réessayez dans %n seconde.</numerusform>
            <numerusform>Vous venez d’envoyer un avis. Réessayez dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>Trop de messages pour le moment. Votre message est conservé ; réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>Le message n’a pas pu être accepté. Essayez de le raccourcir ou de désactiver les diagnostics.</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>Envoi impossible pour le moment. Votre message est conservé ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>Vous semblez hors ligne. Votre message est conservé ; réessayez une fois connecté.</translation>
    </message>
</context>
<context>
    <name>FeedbackDiagnosticsCard</name>
    <message>
        <source>, notch %1×%2</source>
        <translation>, encoche %1×%2</translation>
    </message>
    <message>
        <source>, built-in</source>
        <translation>, intégré</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>demandé</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>jamais demandé</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2 (une empreinte à sens unique, pas l’identifiant lui-même)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>Inclure les diagnostics</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>Nous aide à trouver le problème plus vite</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>Ce qui est inclus</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Réduit</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>Toujours envoyé</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>Type, texte et votre adresse e-mail si vous en indiquez une</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Computer model</source>
        <translation>Modèle d’ordinateur</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>Ajouté par les diagnostics</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>Diagnostics (désactivés, non envoyés)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>Modules activés</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modèle local</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Identifiant de l’appareil</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Journal de Lumrik</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>%n dernière ligne</numerusform>
            <numerusform>%n dernières lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>Votre presse-papiers, votre calendrier, votre musique et vos fichiers ne sont jamais inclus.</translation>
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
        <translation>Idée</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>Merci !</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>Votre avis est en route.</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>%n caractère restant</numerusform>
            <numerusform>%n caractères restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>Un bug à signaler ou une idée ? Nous lisons chaque message.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>E-mail pour vous répondre (facultatif)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>Cela ne ressemble pas à une adresse e-mail.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Envoyer (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>Que s’est-il passé, et qu’attendiez-vous ?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>Qu’est-ce qui rendrait Lumrik meilleur pour vous ?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>Qu’aimeriez-vous nous dire ?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>Toujours afficher les cours des cryptos</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>Toujours afficher le lecteur de musique</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>Le module musique est désactivé, cela fonctionne donc comme Auto</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>Afficher la musique en lecture. Le module crypto est désactivé</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>Afficher la musique en lecture. Les cours dans l’encoche fermée sont désactivés dans les réglages Crypto</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>Afficher la musique en lecture, sinon les cryptos</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>Activités seulement</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>Boîtier seulement</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>Rien dans l’encoche fermée jusqu’à ce qu’il se passe quelque chose : charge, écouteurs, minuteur ou volume. Survolez l’encoche ou cliquez dessus pour l’ouvrir</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>Rien dans l’encoche fermée. Survolez l’encoche ou cliquez dessus pour l’ouvrir</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>Noir en haut, se fondant en Liquid Glass vers le bas de l’encoche ouverte</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>L’encoche ouverte est noire, comme le haut de l’écran</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>Le bureau n’a pas accepté ce raccourci. Un autre programme l’utilise peut-être.</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Encoche</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>L’encoche fermée affiche</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>Largeur de l’encoche fermée</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>Masquer en plein écran</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>L’encoche s’efface quand une app est en plein écran, comme une vidéo. Amenez le pointeur en haut pour la faire revenir</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>Réinitialiser la disposition des icônes</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>Disposition des icônes</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>Maintenez n’importe quelle icône de l’encoche ouverte, roue dentée comprise, pour déplacer les icônes</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>Ouverture et retour</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>Délai d’ouverture au survol</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>Attente avant l’ouverture de l’encoche au survol</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Vitesse d’animation</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>Vitesse d’ouverture et de fermeture de l’encoche</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>Délai d’ouverture au survol et vitesse d’animation</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>Icône de zone de notification et raccourci</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>Les deux sont facultatifs. Sans l’icône, la roue dentée de l’encoche ouvre toujours les réglages.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icône de zone de notification</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>Ouvrir l’encoche, les réglages et les alertes depuis la zone de notification</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Raccourci global</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>Ouvrir ou fermer l’encoche de n’importe où</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Tapez le raccourci…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass a besoin d’un compositeur (comme picom ou celui de votre bureau) : sans lui, l’encoche ouverte reste noire</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>Tout dans l’encoche fermée à sa pleine largeur, ou ce qui tient dans la Largeur ci-dessous</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>Comme Complet : le panneau supérieur n’est pas mesuré, seule la Largeur ci-dessous rétrécit l’encoche fermée</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>Seulement des icônes dans l’encoche fermée, au plus étroit</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway n’a pas de nom pour cette touche</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>Lumrik le tient dans chaque fenêtre de cette session X11</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>Demande au bureau de le tenir…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Le portail du bureau ne l’a pas pris : il ne marche que lorsqu’une fenêtre X11 a le clavier</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME le tient comme l’un de ses raccourcis clavier personnalisés, dans chaque fenêtre</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>Les réglages des raccourcis clavier de GNOME manquent : il ne marche que lorsqu’une fenêtre X11 a le clavier</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Ajouter aux raccourcis clavier de GNOME</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>Raccourci du bureau</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma le tient comme l’un de ses raccourcis globaux, dans chaque fenêtre</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>Dans ~/.config/sway/config</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma ne l’a pas pris : il ne marche que lorsqu’une fenêtre X11 a le clavier</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>Le bureau le tient par son portail, dans chaque fenêtre</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>Ne marche que lorsqu’une fenêtre X11 a le clavier, jusqu’à son ajout aux raccourcis de GNOME</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>sway tient les raccourcis : ajoutez cette ligne à sa configuration et rechargez-la</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>Ce bureau tient les raccourcis : créez-en un dans ses réglages qui lance cette commande</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>Un raccourci personnalisé du bureau qui lance %1 ; désactivé, il est retiré</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>sway le tient : la ligne est dans sa configuration, pour toutes les fenêtres</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>Ne marche que lorsqu’une fenêtre X11 a le clavier, jusqu’à ce que cette ligne soit dans la configuration de sway et sway rechargé</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>Matin ensoleillé</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>Artiste d’exemple</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>Album d’exemple</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revue de design</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>Tête-à-tête avec Alex</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>Salle 4</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>Apportez le brouillon de la feuille de route et vos questions pour le séminaire.</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Point d’équipe</translation>
    </message>
    <message>
        <source>Brief.pdf</source>
        <translation>Brief.pdf</translation>
    </message>
    <message>
        <source>Moodboard</source>
        <translation>Inspiration</translation>
    </message>
    <message>
        <source>12 items</source>
        <translation>12 éléments</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>Déplaçons la revue de design à jeudi et gardons un ordre du jour court.</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Voici Lumrik</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>Survolez l’encoche ou cliquez dessus pour l’ouvrir, ou appuyez sur %1 n’importe où.</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>Survolez l’encoche ou cliquez dessus pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>Changer de page</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>Cliquez sur une icône pour passer des marchés à la musique, à votre calendrier et plus encore.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Sélecteur de fenêtres</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>Appuyez sur %1 pour voir toutes les fenêtres, puis relâchez %2 pour changer de fenêtre.</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Déverrouillage facial</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>Regardez votre caméra pour déverrouiller, ou appuyez deux fois sur Ctrl.</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>Activez le déverrouillage facial dans les réglages pour déverrouiller votre ordinateur d’un simple regard.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>Tout le reste se trouve dans les réglages.</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>En pause en mode économie d’énergie</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>En pause tant que l’ordinateur est chaud</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>En pause tant que l’écran est verrouillé</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>En pause sur batterie</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>Seulement en charge</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>Aucun modèle local</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>Le modèle local est prêt.</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>Ce système n’a pas de modèle de langage local, il n’y a donc pas de résumés. Ajouter au calendrier, Mettre en forme, Traduire et Copier le texte des images fonctionnent toujours.</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>Modèle local</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>Des suggestions pour ce que vous copiez, dans le presse-papiers et l’encoche</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>Suggestions du presse-papiers</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>Ajouter au calendrier pour les dates, Mettre en forme pour le JSON et les liens pistés</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>Suggérer dans l’encoche</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>Une courte bannière pour la copie la plus utile</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>Copier le texte des images</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>Lit le texte d’une image copiée</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>Résumés</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>Résumer les longs textes copiés</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>Nécessite un modèle local</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>Les paires de langues viennent des paquets Apertium (apertium-eng-spa et similaires).</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>Proposer de traduire les textes étrangers</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>Quand exécuter</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>Le travail du modèle s’interrompt écran verrouillé et en mode économie d’énergie.</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>Exécuter le modèle</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1 n’est pas téléchargé</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>Pas encore de langues de traduction</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>Installez le paquet %1</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Installez une paire de langues Apertium</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>L’historique du presse-papiers est désactivé</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>Les suggestions apparaissent sur les éléments de l’historique du presse-papiers</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>Jusqu’à une heure précise</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>Jusqu’à désactivation</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>Pendant 15 minutes</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Pendant 1 heure</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>Pendant 2 heures</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>Jusqu’à %1</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>Jusqu’à désactivation</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Maintien en éveil</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>Maintien en éveil · activé</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>Maintien en éveil · reste %1</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Ouvrir Lumrik automatiquement à l’ouverture de session</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>En attente de votre accord. Autorisez Lumrik dans %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik n’a pas pu s’ajouter au démarrage automatique. Vous pouvez l’ajouter dans %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik n’a pas pu se retirer du démarrage automatique. Vous pouvez le retirer dans %1.</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>les réglages des applications au démarrage de votre bureau</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Ouvrir le dossier de démarrage automatique</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Disponible dans l’app installée</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Ouvrir Lumrik à l’ouverture de session</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>Regardez votre ordinateur — ou appuyez deux fois sur Ctrl</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>Clignez des yeux pour déverrouiller</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>Non reconnu</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>Le déverrouillage facial doit être reconfiguré</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>Lâchez le clavier</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>Déverrouillage facial indisponible</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>Regardez votre ordinateur</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>Déverrouillage facial, %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Verrouillé. %1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>Déverrouillage facial, analyse en cours</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>Déverrouillage facial, reconnu</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>L’opération du trousseau de clés a échoué (statut %1).</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 est disponible</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrik est à jour</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>La recherche de mises à jour a échoué. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Pas encore vérifié</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Dernière vérification %1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Réessayez plus tard</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Vous avez la dernière version</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>Découvrez les nouveautés et mettez à jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>Version de développement</translation>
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
        <translation>À propos de Lumrik</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Masquer Lumrik</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Quitter Lumrik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>Suivez une crypto, une action, un ETF ou un indice</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>Suivez une action, un ETF ou un indice</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>Les cours sont hors ligne. Lumrik va continuer d’essayer.</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Chargement des cours…</translation>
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
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Bac à fichiers</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>Marchés</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>Réseau connecté</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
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
        <translation>%1 px plus haut</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1 px plus bas</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>Suggéré : %1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>Taille suggérée</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>Taille de l’encoche fermée</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>Ajuster l’encoche fermée au panneau supérieur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>Écran à régler</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>Chaque écran garde sa propre taille et position</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>Aucun écran n’affiche l’île</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>Choisissez-la pour un écran dans Écrans. Ce que vous réglez ici est conservé pour lui</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Position verticale</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>Taille et position</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Encoche</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1 enregistré dans le bac à fichiers</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>%n fichier enregistré dans le bac à fichiers</numerusform>
            <numerusform>%n fichiers enregistrés dans le bac à fichiers</numerusform>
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
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>À chaque fois, au plus toutes les %1</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>Répétée · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>Atteinte à %1</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>Atteinte à %1 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1 passe au-dessus de %2</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1 passe sous %2</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1 est passé au-dessus de %2</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1 est passé sous %2</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>En dessous</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>Saisissez un prix</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>Doit être au-dessus du prix actuel</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>Doit être sous le prix actuel</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>en hausse de %1 pour cent</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>en baisse de %1 pour cent</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Lecteurs multimédias</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Dossier de téléchargements</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>Fichiers d’autres apps</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>Les alertes de prix en notifications du bureau, affichées tant qu’un service de notifications tourne.</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>Vos prochains événements et liens de réunion dans le module Calendrier, et les événements que vous ajoutez depuis le presse-papiers. Lumrik lit les dossiers de calendrier que vous choisissez.</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>Le déverrouillage facial cherche votre visage pendant quelques secondes sur l’écran de verrouillage. Les images ne sont jamais enregistrées.</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>Les aperçus des fenêtres dans le sélecteur de fenêtres, pris seulement tant qu’il est ouvert. Jamais enregistrés.</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>Lit et pilote ce qui joue dans vos apps de musique et navigateurs, par l’interface des lecteurs multimédias du bureau.</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>Affiche casques et enceintes dès qu’ils se connectent, avec leur niveau de batterie.</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>Trouve les enceintes AirPlay pendant que vous choisissez où joue le son.</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>Bannières « Téléchargement terminé » : le nom, la taille et l’aperçu des nouveaux fichiers.</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>Seulement pour lire les minuteurs de votre app d’horloge.</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>Lumrik ne demande une autorisation que lorsque vous cliquez sur Autoriser dans la visite de bienvenue, ou activez ou utilisez la fonction qui en a besoin, et dit d’abord pourquoi. Ce que ces autorisations atteignent sert sur cet ordinateur et n’est jamais envoyé nulle part.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>Ouvre les réglages du bureau pour cette autorisation</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Stocké sur cet ordinateur</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>Trousseau de session</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>Le modèle de visage du déverrouillage facial, dans le Secret Service. Les programmes que vous lancez peuvent le lire.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Ce que Lumrik lit, ce qu’il envoie et ce qu’il garde</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Inutile</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>Pas demandé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>Afficher le réglage</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>Le déverrouillage facial remarque votre retour sur l’écran de verrouillage, et le sélecteur de fenêtres prend %1.</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>Mise à jour recommandée</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>Cette version de Lumrik est obsolète</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>changer de fenêtre</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>verrouiller l’écran</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>fermer la session</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>fermer les fenêtres</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>exécuter une commande</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>ouvrir un terminal</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>faire des captures d’écran</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>Impossible de lire les réglages</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>Gardés sous %1 ; démarrage avec les valeurs par défaut</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>Les réglages ne seront pas enregistrés</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1 n’est pas un fichier que Lumrik peut écrire</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>Impossible d’enregistrer les réglages</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1 est resté tel quel : %2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>Impossible d’enregistrer un cache</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>La copie précédente est conservée : %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>Impossible d’enregistrer un fichier</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>Gardés sous %1 ; les derniers réglages valides sont rétablis</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1 n’est pas un fichier que Lumrik peut écrire ; les derniers réglages valides sont utilisés</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>Le comportement de Lumrik sur votre ordinateur</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>Finance</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>Les cryptos et actions que vous suivez</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>Alertes de prix</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>Soyez prévenu quand un prix franchit votre objectif</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>Ce qui joue et d’où ça vient</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>Vos prochains évènements d’un coup d’œil</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>Ce que vous avez copié récemment, à un clic</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>La conversion de devises dans votre encoche</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>Prélevez n’importe quelle couleur de l’écran et copiez-la</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>Notifications et HUD</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>Activités en direct, bannières et leur son</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Écran de verrouillage</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>Votre encoche quand l’ordinateur est verrouillé, et le déverrouillage facial</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modèle local</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>Suggestions locales pour ce que vous copiez</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>Des outils pratiques au-delà de l’encoche</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Ce que Lumrik peut utiliser, et pourquoi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>Version, visites, avis et petits caractères</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>Le réglage « %1 » a une valeur que Lumrik ne peut pas utiliser. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>Ces réglages viennent d’une version plus récente de Lumrik. Mettez Lumrik à jour, puis importez-les à nouveau.</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>Ce fichier ne contient aucun réglage utilisable par cette version de Lumrik. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>Ce fichier n’est pas un fichier de réglages Lumrik, ou il est endommagé. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Réglages Lumrik %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>Vos réglages ont été enregistrés</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>Enregistrer vos réglages dans un fichier</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>Vos réglages ont été importés</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>Remplacer vos réglages actuels par un fichier exporté</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporter les réglages</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importer les réglages</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>Remplacer les réglages</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Fichier de réglages</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>Vos préférences, votre liste de suivi et vos alertes de prix dans un fichier, à garder ou à emporter sur un autre ordinateur. Le déverrouillage facial et l’historique du presse-papiers n’y figurent jamais.</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>Exporter les réglages…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>Importer les réglages…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Exporter les réglages</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importer les réglages</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>Impossible d’exporter vos réglages</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>Impossible d’importer ces réglages</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>Remplacer vos réglages par « %1 » ?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>Cela remplacera %1 et votre liste de suivi de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n crypto</numerusform>
            <numerusform>%n cryptos</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>Cela remplacera %1.</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>Vos alertes de prix sont aussi remplacées, par les %1 du fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n alerte</numerusform>
            <numerusform>%n alertes</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>Vos réglages actuels ne pourront pas être récupérés ensuite. Le déverrouillage facial et les choix d’écrans de cet ordinateur restent inchangés.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n réglage</numerusform>
            <numerusform>%n réglages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>Mon encoche a enfin un rôle.</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>Cryptos, actions, musique et fichiers, tout en haut de votre écran.</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>pour Linux</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>Mon encoche a enfin un rôle. 🐦 Lumrik pour Linux</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>Mon encoche Lumrik.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>C’est aussi le raccourci qui ouvre l’encoche. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>C’est aussi le raccourci du maintien en éveil. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>C’est aussi le raccourci de « Tout quitter et mettre en veille ». Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>C’est aussi le raccourci de la pipette. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>C’est aussi le raccourci du sélecteur de fenêtres. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>Votre bureau utilise ce raccourci pour %1. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>Votre bureau n’a pas accepté ce raccourci. Une autre app l’utilise peut-être.</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Tapez le raccourci…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>%1 or %2</source>
        <comment>The last of two or more modifier keys, e.g. Meta, Alt or Ctrl</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Between modifier keys in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Maintenez %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Raccourci : %1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>Tapez la nouvelle combinaison de touches</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Cliquer pour modifier</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>il y a %n s</numerusform>
            <numerusform>il y a %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>il y a %n h</numerusform>
            <numerusform>il y a %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>il y a %n sem.</numerusform>
            <numerusform>il y a %n sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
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
        <translation>B %1</translation>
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
        <translation>Différé</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>Pause déjeuner</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>À %1</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>Action</translation>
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
        <translation>Fonds</translation>
    </message>
</context>
<context>
    <name>StocksPageView</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>Avis et assistance</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>Signaler un bug, proposer une idée ou poser une question</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>Ouvre le formulaire d’avis</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>Adresse e-mail de l’assistance : </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>Est-ce bien le vrai Lumrik ?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>Ouvre %1 dans votre navigateur</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>Partager les rapports de plantage</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>Non disponible dans cette version : rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>Signaler un bug ou proposer une idée</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Si Lumrik plante, envoyer ce qui s’est mal passé dans l’app. Jamais votre contenu.</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Partager des statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>Compte les installations et les étapes de la visite de bienvenue. Rien sur vous ni sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>Ne pas envoyer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik s’est fermé de manière inattendue</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Envoyer le rapport de plantage pour aider à corriger le problème ?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>TOUT</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrik vous signale une nouvelle version mais n’installe rien lui-même&#xa0;: une copie installée depuis un paquet reçoit ses mises à jour de votre gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>Les mises à jour sont désactivées dans cette version. Une copie installée depuis un paquet reçoit ses mises à jour de votre gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>Chercher une nouvelle version une fois par jour</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>Votre liste de suivi est pleine. Retirez une crypto pour en ajouter une autre.</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>Ajouter une crypto</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>Vous êtes hors ligne. La recherche a besoin d’une connexion.</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>La recherche est saturée, réessayez dans une minute.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La recherche n’est pas disponible pour le moment. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>Aucune crypto ne correspond à « %1 ».</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populaires</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Crypto par nom ou symbole</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>Ajouter aux marchés</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>Crypto, action, ETF ou indice</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>Jeton DEX</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populaires</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>Nom ou symbole, comme Apple ou 0700.HK</translation>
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
        <translation>À quelle fréquence cette alerte peut vous prévenir</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>Un franchissement est confirmé par une deuxième mesure ou une deuxième plateforme, pour qu’un pic bref ne déclenche pas d’alerte. Une alerte unique reste ensuite dans la liste comme déclenchée jusqu’à ce que vous la réactiviez ou la supprimiez ; une alerte répétée prévient à nouveau quand le prix est revenu puis a franchi à nouveau.</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Alertes de prix</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>Me prévenir quand une crypto franchit un prix</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>Notifications système</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Aucun service de notification n’est en cours</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>Nouvelle alerte</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>Quand le prix est</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Prix cible</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Ajouter l’alerte</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>Vos alertes</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Maintenant %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>Pas encore d’alertes</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>Ajoutez-en une ci-dessus ou cliquez sur la cloche d’une crypto dans votre encoche.</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>Réactiver cette alerte</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Supprimer l’alerte</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>Sélecteur de fenêtres</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masquée</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n fenêtre</numerusform>
            <numerusform>%n fenêtres</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Aucune fenêtre ouverte</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>Aucune fenêtre ne correspond à « %1 »</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>Sélecteur de fenêtres</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>Vos propres touches, en plus du sélecteur du bureau, qui garde Super+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>Inutile sous X11 : Lumrik capte vos touches avant que l’app active ne les voie, et met la fenêtre choisie au premier plan</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>Inutile sous X11 : Lumrik reprend Super+Tab au bureau et met la fenêtre choisie au premier plan</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>Nécessite une session X11</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>Sous Wayland, le sélecteur de fenêtres ne peut pas prendre son raccourci.</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Aperçus des fenêtres</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>Montre le contenu de chaque fenêtre. Capturé seulement quand le sélecteur est ouvert, jamais enregistré ni envoyé</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>En attente d’une session X11. Sous Wayland, le sélecteur ne peut pas prendre ses touches</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>Toutes les fenêtres à la place du Super+Tab du bureau, aperçus compris. Relâchez Super pour changer de fenêtre</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>Appuyez sur %1 pour voir toutes les fenêtres, puis relâchez %2 pour changer de fenêtre</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Lumrik ne prend Super+Tab que lorsque le sélecteur est activé : désactivez-le ou quittez Lumrik, et le bureau le récupère. Les aperçus ne sont pris que lorsque le sélecteur est ouvert, et ne sont jamais enregistrés ni envoyés.</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrik ne prend %1 que lorsque le sélecteur est activé, et Super+Tab reste au bureau. Les aperçus ne sont pris que lorsque le sélecteur est ouvert, et ne sont jamais enregistrés ni envoyés.</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>N’importe quelle touche avec Ctrl, Alt ou Super. Maintenez %1 et appuyez à nouveau sur %2 pour avancer, avec Shift pour revenir</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>À la place du Super+Tab du bureau. Super+Shift+Tab revient en arrière</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Dans la session Wayland de GNOME, vos touches n’atteignent Lumrik que lorsqu’une fenêtre X11 a le clavier, et seules les fenêtres des programmes X11 sont listées</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>Dans la session Wayland de GNOME, le sélecteur du bureau garde Super+Tab, et seules les fenêtres des programmes X11 sont listées</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Dans cette session Wayland, vos touches n’atteignent Lumrik que lorsqu’une fenêtre X11 a le clavier, et seules les fenêtres des programmes X11 sont listées</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Dans cette session Wayland, Lumrik ne prend Super+Tab que lorsqu’une fenêtre X11 a le clavier, et seules les fenêtres des programmes X11 sont listées</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>Le gestionnaire de fenêtres détient %1, Lumrik ne détient donc aucune touche : le sélecteur de fenêtres prend %1 dès que le gestionnaire de fenêtres la libère. Les aperçus ne sont pris que pendant que le sélecteur est ouvert et ne sont jamais enregistrés ni envoyés.</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>Ici, le sélecteur de GNOME garde Super+Tab : choisissez Personnalisé pour vos propres touches</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Dans la session Wayland de GNOME, Super+Tab n’atteint jamais Lumrik : le sélecteur de GNOME le garde. Les aperçus ne sont pris que lorsque le sélecteur est ouvert, et ne sont jamais enregistrés ni envoyés.</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME garde Super+Tab pour son propre sélecteur</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>Inutile sous X11. Le gestionnaire de fenêtres garde %1 pour l’instant, Lumrik ne prend donc aucune touche</translation>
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
        <translation>Fermer l’encoche</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>Ouvrir l’encoche</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>Alertes de prix…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>Visite de bienvenue…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>Partager votre encoche…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Envoyer un avis…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Quitter Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>Périphérique de sortie</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>Lecture sur %1</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>Activer les haut-parleurs AirPlay</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrik peut demander au serveur de son de trouver les haut-parleurs AirPlay de votre réseau, pour qu’ils jouent directement d’ici.</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>Les haut-parleurs qui ne parlent que l’AirPlay 2 ne peuvent pas jouer.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>Lire l’audio sur</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>Aucun périphérique de sortie</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>Recherche d’AirPlay…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>Aucun haut-parleur AirPlay trouvé</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Réglages du son…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>Non pris en charge ici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Ouvrir les réglages du son</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>Affiche les écouteurs et les haut-parleurs dans l’encoche dès leur connexion, avec leur niveau de batterie</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>Le Bluetooth n’est pas disponible pour Lumrik</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Autorisez le Bluetooth à afficher vos appareils</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrik remarque seulement la connexion des appareils audio et lit leur nom et leur batterie. Rien n’est appairé ni connecté.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>Le Bluetooth est désactivé ou absent. Activez-le dans les réglages Bluetooth de votre ordinateur, et vos appareils s’afficheront dès leur connexion.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Rien ne quitte votre ordinateur.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>Déconnexions</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>S’affiche brièvement dans l’encoche quand l’un d’eux se déconnecte</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>Afficher la batterie à l’ouverture du boîtier</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>Vos AirPods ou Beats, quand vous ouvrez le boîtier juste à côté de cet ordinateur</translation>
    </message>
    <message>
        <source>AirPods &amp; Bluetooth</source>
        <translation>AirPods et Bluetooth</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarAgendaPage</name>
    <message>
        <source>Opens Calendar</source>
        <translation>Ouvre le calendrier</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>avec appel vidéo</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Ouvrir le calendrier</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>Installez xdg-utils pour rejoindre</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>Choisissez un navigateur par défaut</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>L’app de réunion ne s’est pas ouverte</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>Afficher vos prochains évènements dans la navigation de votre encoche</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>Désactivé : Lumrik ne peut pas lire les dossiers de calendrier choisis</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Désactivé jusqu’à ce que vous choisissiez un dossier de calendrier que Lumrik pourra lire</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>Choisissez votre dossier de calendrier</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrik lit les fichiers .ics d’un dossier de calendrier (celui que tient vdirsyncer ou khal) pour afficher vos évènements dans l’encoche.</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>Choisissez un autre dossier de calendrier</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>Lumrik ne peut pas lire les dossiers de calendrier choisis. Choisissez-en un qu’il peut lire, et vos évènements s’afficheront dans l’encoche.</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>Vos évènements restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Rien de copié pour l’instant</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>Masqué pendant le partage de l’écran</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>Votre presse-papiers revient à la fin du partage ou de l’enregistrement.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>Désépingler « %1 »</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>Épingler « %1 »</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>Les textes, liens, images et fichiers que vous copiez apparaissent ici.
Les copies marquées comme secrètes ne sont jamais conservées.</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>, épinglé</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>Le copie dans le presse-papiers</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>Tout effacer sauf les éléments épinglés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>Épingler en haut</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>Le copie dans le presse-papiers comme nouvel élément</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Ajoute l’événement à votre calendrier par défaut</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>Rien dans l’historique</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1 élément, épinglés compris</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n élément, épinglés compris</numerusform>
            <numerusform>%n éléments, épinglés compris</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>Afficher ce que vous avez copié récemment dans la navigation de votre encoche</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>Les éléments épinglés restent jusqu’à ce que vous les désépingliez</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>Masquer pendant le partage d’écran</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>Pendant le partage ou l’enregistrement de votre écran, la page du presse-papiers et ses bannières n’affichent aucun de vos éléments</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>L’historique reste sur cet ordinateur, en mémoire uniquement : il n’est jamais enregistré et disparaît quand Lumrik quitte ou que le module est désactivé. Les copies des gestionnaires de mots de passe, et celles que le programme d’origine marque comme secrètes, sont ignorées ; un mot de passe copié depuis un éditeur ordinaire est conservé comme n’importe quel texte.</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>Ajouter une crypto</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>Affiche son graphique</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>Modifier la liste de suivi</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglées</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Couleurs récentes</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copier au format</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>Cliquez sur la pipette, puis sur n’importe quelle couleur de votre écran, et collez-la où vous voulez. Échap annule. Vos couleurs récentes se trouvent dans l’en-tête de la page Presse-papiers, ou faites un clic droit sur la pipette. Elles restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Afficher dans l’encoche</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>Une pipette dans la navigation de votre encoche. Le raccourci fonctionne dans tous les cas</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copier au format</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>Prélever une couleur n’importe où</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>Couleurs récentes</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>Votre dernière couleur (%n). Les couleurs épinglées restent jusqu’à ce que vous les désépingliez</numerusform>
            <numerusform>Vos %n dernières couleurs. Les couleurs épinglées restent jusqu’à ce que vous les désépingliez</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>La sélection de couleur est désactivée : ce bureau Wayland ne propose aucun portail de sélecteur de couleur.</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>La pipette est désactivée : ce bureau n’offre pas de portail de sélection de couleur. Sur sway et les autres bureaux wlroots, installez xdg-desktop-portal-wlr et slurp, gardez PipeWire en marche, puis relancez Lumrik.</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>Sur ce bureau, la pipette passe par xdg-desktop-portal-wlr, qui a besoin de PipeWire en marche et de slurp installé.</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>Aucune couleur sous le pointeur</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>Rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactClockTimerView</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Open Clock</source>
        <translation>Ouvrir Horloges</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Reste %1</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1, 1 autre minuteur</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1, %2 autres minuteurs</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>Maintien en éveil</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Activé jusqu’à ce que vous le désactiviez</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>Reste %1</translation>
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
        <translation>En lecture</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>En lecture, %1, %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>Devises</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>Les taux des devises fiduciaires sont quotidiens et gardés pour un usage hors ligne ; les cours des cryptos suivent votre intervalle d’actualisation crypto.</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Convertisseur de devises</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>Afficher le convertisseur dans la navigation de votre encoche</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>Désactivez-en une pour l’exclure du convertisseur. L’une d’elles reste toujours activée.</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>Les cryptos que vous suivez</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>Devises fiduciaires</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>Dollar, euro et autres devises du monde</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>Paire par défaut</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>Devise de départ</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>Devise d’arrivée</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>Ajouter des cryptos</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>Aucune crypto suivie</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Chargement des cours…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>Crypto précédente</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>Crypto suivante</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>Taux approximatif</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>Le graphique est hors ligne</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>Pas de graphique pour ce jeton</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroChart</name>
    <message>
        <source>Price chart</source>
        <translation>Graphique des cours</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>Soyez prévenu quand une crypto franchit un prix</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>1 alerte</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n alerte</numerusform>
            <numerusform>%n alertes</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>Crypto et Actions ont chacune leur propre section dans l’encoche.</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>Cryptos et actions partagent une section, Marchés, dans l’encoche. Les actions s’affichent dès que vous en ajoutez une.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marchés</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>Cryptos et actions dans votre encoche</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>Module crypto</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>Afficher les cours des cryptomonnaies dans votre encoche</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>Module actions</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>Afficher les cours des actions dans votre encoche</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>Séparer cryptos et actions</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>Deux sections dans l’encoche au lieu de Marchés</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>Devise d’affichage par défaut</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>Encoche fermée</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>Désactivé, les cours ne s’affichent que quand vous ouvrez l’encoche. La musique et les activités en direct s’affichent toujours dans l’encoche fermée.</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>Cours dans l’encoche fermée</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>Faire défiler les cryptos automatiquement</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>Alterner entre les cryptos suivies. Désactivé, l’encoche reste sur la crypto choisie</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>Intervalle de défilement</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>Temps entre deux changements de crypto</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>Données de marché</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Les cours viennent du service de cours de Lumrik (le même fichier en cache pour tout le monde ; aucune liste de cryptos ni aucun identifiant n’est envoyé), avec les plateformes contactées directement en secours. Les jetons DEX sont évalués d’après leurs paires d’échange on-chain.</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Les cours viennent directement des plateformes. Les jetons DEX sont évalués d’après leurs paires d’échange on-chain.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalle d’actualisation</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>Fréquence de mise à jour des cours et de vérification des alertes de prix</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Alertes de prix</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>Une pièce et son prix à côté de l’encoche tant qu’elle est fermée</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>Les prix affichent</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>Le prix en blanc, ou la variation du jour : vert quand il a monté, rouge quand il a baissé</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>Intervalle d’actualisation des cryptos</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>Rechercher des devises</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>échange</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Cours indisponible</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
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
        <translation>Choisissez le dossier où votre navigateur enregistre les téléchargements</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>Quand un téléchargement se termine, avec « Ajouter au bac » et « Afficher dans le dossier »</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>Désactivé : Lumrik ne peut pas lire ce dossier. Vérifiez ses autorisations ou choisissez un autre dossier</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Désactivé jusqu’à ce que Lumrik puisse voir ce dossier</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Autoriser Lumrik à voir ce dossier</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrik lit uniquement le nom, la taille et l’aperçu des nouveaux fichiers de votre dossier de téléchargements, pour afficher la bannière.</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrik ne peut pas voir ce dossier</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>Vérifiez les autorisations du dossier ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Rien ne quitte votre ordinateur.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>Utiliser Téléchargements</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Dossier de téléchargements</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>Choisissez un autre dossier ou revenez à Téléchargements</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1. Lumrik lit uniquement le nom, la taille et l’aperçu des nouveaux fichiers ici, et rien ne quitte votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>Inverser les devises</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>Rechercher des devises</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>Convertir depuis %1</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>Convertir en %1</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>VERS</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>Bac à fichiers</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>Retirer tous les fichiers du bac</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>Relâchez pour ajouter</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>Rien dans le bac</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>Déposez des fichiers sur l’encoche pour les garder à portée de main</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Ils restent ici jusqu’à ce que vous quittiez Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>Aléatoire activé</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>Aléatoire désactivé</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Répéter un</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>Répétition activée</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Tout répéter</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>Répétition désactivée</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>Reculer de 15 secondes</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Morceau précédent</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>Avancer de 15 secondes</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Morceau suivant</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>Masquer les paroles</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>Afficher les paroles</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Rien en lecture</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>Lancez quelque chose dans un lecteur de musique
et cela apparaîtra ici.</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>En lecture, %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>En lecture, %1, %2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>Un</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Activée</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Désactivée</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>Scan du visage</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>Aucune caméra trouvée. Ouvrez le capot ou branchez une caméra.</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>Cela a pris trop de temps. Réessayez sous un éclairage uniforme, à environ une longueur de bras de l’écran.</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>La configuration s’est arrêtée car l’écran s’est verrouillé.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Un problème est survenu. Réessayez.</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>Votre compte ne peut pas ouvrir la caméra (il doit en général faire partie du groupe video).</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Configurer le déverrouillage facial</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>Votre mot de passe de session</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>Configurer un visage demande le mot de passe avec lequel vous ouvrez votre session. Le système le vérifie ; Lumrik ne le conserve pas.</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Mot de passe de session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Caméra : %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>Le déverrouillage facial est prêt</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>Voici comment le lancer à l’écran de verrouillage.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Votre visage</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>Autoriser le déverrouillage facial</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Passer le déverrouillage facial</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>Passer cette étape désactive le déverrouillage facial. Votre visage reste enregistré : vous pourrez terminer plus tard en l’activant dans Réglages › Écran de verrouillage.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>Vérification de ce dont le déverrouillage facial a besoin…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>Configurez d’abord votre visage.</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>Tout ce dont le déverrouillage facial a besoin est en place.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>Déverrouillez avec votre visage</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>Revenez à votre ordinateur, regardez-le et clignez des yeux une fois.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Reste sur cet ordinateur</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>Votre modèle de visage est conservé dans votre trousseau de clés de session. Rien n’est envoyé en ligne.</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>La caméra, quelques secondes</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>Seulement quand vous revenez à l’écran de verrouillage. Une caméra ordinaire n’a pas de capteur de profondeur : c’est donc une commodité, pas un lecteur d’empreintes digitales.</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Configurer le déverrouillage facial</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrik n’a pas accès à la caméra.</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>D’abord, votre mot de passe de session</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrik vérifie que ce compte vous appartient avant d’enregistrer votre visage. Le mot de passe n’est pas conservé.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Mot de passe de session</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>Regardez la caméra</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>Tournez lentement la tête en petit cercle.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>Terminé à %1&#xa0;%</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>Votre visage est enregistré.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Presque terminé</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>Le déverrouillage facial a encore besoin d’une autorisation avant de pouvoir démarrer.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>Le déverrouillage facial est activé</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>À l’écran de verrouillage, regardez votre ordinateur et clignez des yeux une fois. Modifiez ce réglage à tout moment dans Réglages › Écran de verrouillage.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>À l’écran de verrouillage, appuyez deux fois rapidement sur Ctrl, sans autre touche.</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>Il démarre aussi tout seul</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>Quand vous revenez à votre ordinateur, il vous cherche de lui-même.</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>Puis clignez des yeux une fois</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>Une fois votre visage reconnu, un clignement des yeux déverrouille votre session.</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Appuyez deux fois sur Ctrl</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Lumrik vit désormais dans votre encoche. Voici comment y accéder.</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>Survolez l’encoche pour l’ouvrir. Éloignez le pointeur pour la fermer.</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>Appuyez sur %1 n’importe où pour l’ouvrir ou la fermer.</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>L’icône de la zone de notification rouvre les réglages, les alertes et cette visite.</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>Cliquez sur la cloche d’une crypto ou d’une action pour créer une alerte de prix.</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>Laissé désactivé : %1. Activez-les à tout moment dans Réglages › Confidentialité.</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Visite de Lumrik</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>Affiche l’étape précédente.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>Termine la visite et ouvre les réglages.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>Passer la visite</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>Termine la visite. Échap fait de même.</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>Termine la visite.</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>Affiche l’étape suivante.</translation>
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
        <translation>Le chargeur a été débranché, votre ordinateur peut de nouveau se mettre en veille</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>La batterie est sous %1&#xa0;%, votre ordinateur peut de nouveau se mettre en veille</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Votre ordinateur peut de nouveau se mettre en veille</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>Maintien en éveil terminé</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>1 heure de plus</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>Le maintien en éveil n’a pas démarré</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>La batterie est sous %1&#xa0;%. Branchez le chargeur ou modifiez ce réglage dans Réglages › Extras</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>Votre ordinateur ne l’a pas permis pour l’instant. Réessayez dans un moment</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Votre ordinateur reste éveillé</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>Jusqu’à ce que vous le désactiviez</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>Maintien en éveil désactivé</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>Ni logind ni gestionnaire de session ne tourne ici pour empêcher la veille. Ouvrez une session de bureau complète</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>Le système a refusé à votre compte d’empêcher la veille. Demandez à votre administrateur</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>Maintien en éveil</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>Tant qu’il est activé, votre ordinateur ne se met pas en veille de lui-même. Fermer le capot peut quand même le mettre en veille. Aussi dans le menu de la zone de notification.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Jusqu’à</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>Aujourd’hui, ou demain si cette heure est déjà passée</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>Garder l’écran allumé</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>Si désactivé, l’écran peut quand même s’assombrir et se mettre en veille pendant que l’ordinateur reste éveillé</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Niveau de batterie</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>Arrêter si la batterie est faible</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>S’arrête sur batterie sous ce niveau</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>Arrêter au débranchement</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>S’arrête quand le chargeur est débranché</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Afficher dans l’encoche</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>Une tasse et le temps restant dans l’encoche fermée tant qu’il est activé</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>Activer ou désactiver le maintien en éveil de n’importe où</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>Empêcher votre ordinateur de se mettre en veille de lui-même</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Activé jusqu’à ce que vous le désactiviez</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>Activé · reste %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>L’écran de verrouillage de votre bureau n’affiche rien des autres programmes, ces options restent donc désactivées.</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>Afficher sur l’écran de verrouillage</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>Non disponible : rien ne peut s’afficher par-dessus l’écran de verrouillage de ce bureau</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>Commandes de musique sur l’écran de verrouillage</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>L’écran de verrouillage de votre bureau affiche les commandes du lecteur lui-même</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Déverrouillage facial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>Configurer pour cette caméra…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>Reconfigurer</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>Démarrer automatiquement à votre retour</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>Bouger le pointeur, appuyer sur une touche ou réveiller l’écran lance un scan rapide</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Votre visage</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connectée)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>Marchés</translation>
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
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Muet</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>Chargement des paroles</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Pas de paroles</translation>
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
        <translation>Si activé, la lecture dans le navigateur n’apparaît que pour les services de musique (%1, et d’autres). Les apps de musique ne sont pas concernées.</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Fonctionne avec Spotify, d’autres apps de musique et les sites de musique de votre navigateur, détectés automatiquement. Aucune app à choisir.</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>Module musique</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>Afficher le lecteur de musique dans votre encoche</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>Afficher le bouton des paroles</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>Paroles synchronisées, récupérées seulement quand elles sont affichées</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>Afficher le bouton du périphérique de sortie</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>Choisir depuis la page musique où le son est joué</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>Détecter la lecture automatiquement</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>Passer à Musique quand une lecture est détectée</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>Lecture dans le navigateur</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>Sites de musique uniquement</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>Ignorer les vidéos et autres sites de votre navigateur</translation>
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
        <translation>%1, muet</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>Le volume de cette sortie ne peut pas être modifié depuis cet ordinateur</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>Indisponible pour cette sortie</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>Rétablit le son</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>Coupe le son</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>Masqué : Lumrik s’affiche seulement sur l’écran intégré</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>Écran intégré avec encoche de caméra</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>Écran intégré</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Écran principal</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>Écran externe</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>L’île flotte juste sous le centre du bord supérieur. Réglez la taille et la position de chaque style dans Taille et position, plus haut. Les écrans non réglés affichent l’encoche sur un écran avec encoche de caméra, ou sur l’écran principal s’il n’y en a pas.</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>Style sur %1</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Encoche</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>Seulement sur l’écran intégré</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>Les autres écrans n’affichent rien tant que l’écran intégré est allumé. Capot fermé, les choix ci-dessus s’appliquent</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>À %1 sur batterie</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>Activités en direct</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>Ce que l’encoche fermée affiche pendant que cela se produit. Un interrupteur désactivé arrête complètement cette vérification.</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>Minuteurs d’Horloges</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Désactivé jusqu’à ce que Lumrik ait l’accès en lecture</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrik ne peut pas lire vos minuteurs d’Horloges</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>Votre ordinateur doit autoriser l’accès en lecture au dossier des minuteurs d’Horloges. Ouvrez-le, donnez l’accès en lecture à Lumrik, puis revenez.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>Volume et luminosité</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>Afficher le niveau pendant que vous le modifiez</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>Afficher le niveau de batterie quand vous branchez le chargeur</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>Alertes de batterie</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>Affichées comme notification sous l’encoche, avec votre son de notification.</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Chargeur débranché</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>Quand votre ordinateur passe sur batterie</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Charge complète</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>Quand la batterie est pleine alors que le chargeur est branché</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>Décompte les minuteurs écrits dans %1</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik lit uniquement les minuteurs de ce dossier.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>Ignorer la notification</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>Tous les modules sont désactivés</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>Activez un module dans les réglages.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>Impossible de lire les fichiers déposés</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationBannerSettingsGroup</name>
    <message>
        <source>Banners</source>
        <translation>Bannières</translation>
    </message>
    <message>
        <source>Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price Alerts and Calendar.</source>
        <translation>Affichées dans ou sous l’encoche quand elles surviennent. Les alertes de prix et les rappels de réunion se règlent dans Alertes de prix et Calendrier.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>Son de notification</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>Joué à l’apparition d’une notification</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Notification test</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>Affiche une bannière d’exemple sous l’encoche, avec son son</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>Les alertes de prix et les rappels de réunion apparaissent sous l’encoche. Le son suit le volume des sons d’évènements de votre bureau. Il reste silencieux quand ces sons sont désactivés.</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>Les alertes de prix et les rappels de réunion apparaissent sous l’encoche. Le son suit le volume des sons d’évènements de votre bureau. Ces sons sont désactivés dans les réglages du son de votre bureau, il reste donc silencieux.</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Ceci est une notification Lumrik</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>Voici à quoi ressemblent les alertes de prix et les rappels de réunion</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Passer le déverrouillage facial</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Commencer à utiliser Lumrik</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>Passer la visite</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>Fermer la visite</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Bienvenue dans Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>Faites-la vôtre</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>Choisissez ce qui vit dans votre encoche. Vous pourrez tout modifier plus tard dans les réglages.</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>Cryptos que vous suivez</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icône de zone de notification</translation>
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
        <translation>Créer une alerte de prix</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>Alertes de prix, %1 actives</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>Alerte %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>maintenant %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>Prévenir une fois, puis garder l’alerte comme déclenchée</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>Prévenir à chaque franchissement de l’objectif, au plus une fois par heure</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Prix cible</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>Créer l’alerte</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>Les notifications sont désactivées : les alertes s’affichent seulement sous l’encoche.</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>Réactiver l’alerte</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Supprimer l’alerte</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétée</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>Écouteurs et Bluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>Pour afficher vos écouteurs et haut-parleurs, avec leur batterie, dès leur connexion.</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>Bannières de téléchargement</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>Pour signaler la fin d’un téléchargement. Seuls le nom, la taille et l’aperçu des nouveaux fichiers sont lus.</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>En attente d’une réponse</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Confidentiel par conception</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>Les cours, la musique et votre encoche fonctionnent sans aucune autorisation.</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>Demandé seulement si nécessaire</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>Activez le déverrouillage facial, le sélecteur de fenêtres ou une alerte de prix, et Lumrik vous explique d’abord pourquoi il a besoin d’une autorisation.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Reste sur cet ordinateur</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>Vos fichiers, votre musique, votre calendrier et votre caméra restent sur cet ordinateur. Les cours sont des données de marché publiques, récupérées sans compte.</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>Quelques autorisations</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>Les cours, la musique et votre encoche n’en ont besoin d’aucune. Ces fonctions sont activées et ont besoin de votre accord pour fonctionner.</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>Vos fichiers, votre musique, votre calendrier et votre caméra restent sur cet ordinateur</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Partager des statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>Quelques statistiques, comme les pages vues parmi celles-ci, aident à améliorer Lumrik. Rien de ce que vous lisez, écoutez ou tapez n’y figure.</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>Réglages › Confidentialité affiche toutes les autorisations, et où les modifier.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>Désactivé pour l’instant</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>Si vous passez une autorisation ici, elle reste désactivée jusqu’à ce que vous l’activiez dans Réglages › Confidentialité, qui les montre toutes.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a permission&apos;s row as a screen reader reads its answer: the permission, the answer</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ProgressBarView</name>
    <message>
        <source>Playback position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>Verrouillage de l’écran…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>Mise en veille…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>Fermeture de %n app et mise en veille…</numerusform>
            <numerusform>Fermeture de %n apps et mise en veille…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>Fermeture de %n app et verrouillage…</numerusform>
            <numerusform>Fermeture de %n apps et verrouillage…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>Fermeture de %n app…</numerusform>
            <numerusform>Fermeture de %n apps…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Verrouiller l’écran</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>Dans %n s. Appuyez sur %1 pour le faire maintenant</numerusform>
            <numerusform>Dans %n s. Appuyez sur %1 pour le faire maintenant</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>Encore %1 sur %2…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>une app</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>En attente de %1</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>En attente de %1 et %n autre</numerusform>
            <numerusform>En attente de %1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>Elle demande peut-être d’enregistrer. Rien n’est fermé de force</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>Mettre en veille quand même</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>Verrouiller quand même</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>Aucune app à quitter</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>Le gestionnaire de fichiers, Lumrik et les apps que vous gardez ouvertes restent</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>%n app fermée</numerusform>
            <numerusform>%n apps fermées</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>L’ordinateur ne s’est pas mis en veille</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>Le système a refusé la mise en veille. Utilisez la mise en veille de votre bureau</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>Tout quitter et mettre en veille</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>Les apps sont invitées à quitter comme avec leur bouton de fermeture : une app qui demande d’enregistrer garde l’ordinateur éveillé jusqu’à votre réponse, et rien n’est jamais fermé de force. Fermez la bannière pour rester éveillé. Le gestionnaire de fichiers et Lumrik restent toujours ouverts.</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>Quitter toutes les apps ouvertes avec un seul raccourci, puis mettre l’ordinateur en veille</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>Une fois toutes les apps fermées, l’ordinateur se met en veille</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>L’écran s’éteint et se verrouille, tandis que les téléchargements et la musique continuent</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>Seulement quitter les apps</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>Appuyez de nouveau pendant le décompte pour ne pas attendre</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Après la fermeture</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Ajouter une app</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>Aucune autre app n’est ouverte</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>Ajouter une app ouverte</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Garder ouvertes</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>Les apps listées ici restent ouvertes</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>Quitter aussi %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>Couleurs récentes</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>Paire récente : %1 vers %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>Mise à jour recommandée</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>Cette version de Lumrik est obsolète. La mise à jour apporte les derniers correctifs.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>Autoriser…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Réglages de Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>Partager votre encoche</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>Une image de votre encoche pour X, ou ailleurs.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>Afficher le morceau en cours</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>Publier sur X</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>La carte affiche le morceau en cours. Tout le reste n’est que cours publics du marché ou exemples.</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>La carte ne contient que des cours publics du marché et des exemples : Calendrier et Musique montrent une journée et un morceau inventés.</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>Enregistrer la carte</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>Aperçu de la carte : l’encoche sur sa page %1</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>Aperçu de la carte : l’encoche sur sa page %1, avec %2</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>Image copiée — collez-la dans votre publication (Ctrl+V).</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>Image copiée.</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>Image enregistrée.</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>L’image n’a pas pu être créée. Réessayez.</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>Non copié. Copiez à nouveau.</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>Partager votre encoche</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>Le graphique est hors ligne</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Graphique des cours</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>Vos actions</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>Rechercher des actions</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>Ajoutez par nom ou symbole, comme Apple ou 0700.HK</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>Actions dans l’encoche fermée</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>Les actions rejoignent la rotation des cryptos dans l’encoche fermée.</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>Cours des actions dans l’encoche fermée</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>Une action et sa variation dans l’encoche fermée</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>Données boursières</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>Les cours viennent de Yahoo Finance, interrogé par cet ordinateur, avec le service de cours de Lumrik en secours ; ils ne sont mis à jour que pendant l’ouverture du marché de l’action. La plupart des marchés hors des États-Unis ont environ 15 minutes de retard. Les derniers cours sont gardés sur cet ordinateur et s’affichent donc hors ligne.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalle d’actualisation</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>Fréquence de mise à jour des marchés ouverts et de vérification des alertes d’actions</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>Alertes d’actions</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>Créez une alerte avec la cloche sur la page d’une action. Les alertes suivent l’interrupteur Alertes de prix de la page Alertes de prix.</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>Pas encore d’actions</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>Cherchez ci-dessous pour en ajouter une.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>Monter %1</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>Descendre %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>Votre liste est pleine</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>Retirez une action pour en ajouter une autre.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>La recherche n’est pas disponible pour le moment</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Suivie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>Aucune alerte d’action</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>Soyez prévenu quand une action franchit un prix</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>Alerte sur</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Supprimer l’alerte</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>Intervalle d’actualisation des actions</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>Période du graphique</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Ouvre le fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>Retirer du bac</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>Vider le bac</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>Trop long</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Trop volumineux</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>Non converti : le document compte plus de %1 pages.</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>Conversion arrêtée : elle a duré plus d’une heure.</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>Conversion arrêtée : le résultat prendrait trop d’espace disque.</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1+ pages</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Placer en haut</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>Retirer de la liste de suivi</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>Déjà dans votre liste de suivi</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, dans la liste de suivi</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>Pas encore de cryptos. Ajoutez-en une ci-dessous pour la voir dans votre encoche.</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>LISTE DE SUIVI</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>Liste de suivi</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>Ajouter une crypto</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>Faites glisser les cryptos pour les réordonner. La recherche trouve les cryptos des grandes plateformes et les jetons des plateformes décentralisées.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 sur %2 cryptos</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>La liste de suivi est pleine</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Ajouter une crypto par nom ou symbole</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populaires</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Bienvenue dans Lumrik</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>Votre encoche a enfin un rôle : cryptos, actions et votre musique, d’un simple survol.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marchés</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>Cours et graphique sur 1 jour des cryptos et actions que vous suivez.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>Pochette et commandes de ce qui est en cours de lecture.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>Devises et cryptos converties d’un simple survol.</translation>
    </message>
</context>
</TS>
