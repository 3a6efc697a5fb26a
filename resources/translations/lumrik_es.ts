<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>Aprovecha la parte superior de tu pantalla: precios de criptomonedas y acciones, un conversor, tu música, tu portapapeles, un calendario y una bandeja de archivos.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>Recorridos</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Recorrido de bienvenida</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>Vuelve a mostrar la introducción y los pasos de permisos.</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>Repetir recorrido</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>Recorrido del notch</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>Vuelve a mostrar el recorrido guiado del notch.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>Comparte tu notch</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>Una imagen de tu notch para publicar, con precios de ejemplo y sin ninguno de tus datos.</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>AddMarketSheet</name>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Nada coincide con «%1».</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La búsqueda no está disponible ahora. Inténtalo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>Tu lista está llena. Quita una acción para añadir otra.</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>Acciones, ETF e índices de mercados de todo el mundo.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>Ninguna acción coincide con «%1».</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La búsqueda no está disponible ahora. Inténtalo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>Ahora %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>Ahora %1.</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>De nuevo tras subir por encima de %1</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>De nuevo tras bajar por debajo de %1</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>En espera: los precios se muestran en %1 y esta alerta está en %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>Tasa aproximada · ahora unos %1. Salta cuando se carguen las tasas de cambio en directo.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>Activa · ahora %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1 ya está por debajo de ese precio.</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1 ya está por encima de ese precio.</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>Puedes tener hasta %n alerta.</numerusform>
            <numerusform>Puedes tener hasta %n alertas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>No se pudo guardar la alerta.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Reinicia Lumrik para usar %1.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Conceder acceso</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Acceso al navegador</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>Cargador desconectado</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>Con batería, %1&#xa0;%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>Batería muy baja</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>Queda un %1&#xa0;%. Conecta pronto el cargador</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>Ya puedes desconectar el cargador</translation>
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
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Case open</source>
        <translation>Estuche abierto</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessoryBattery</name>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>Izquierdo y derecho</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Estuche</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik puede ver qué pestaña suena en %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Permite que Lumrik vea qué pestaña suena en %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Bloqueado para %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Abre Chrome, Chromium o Brave para ver su estado</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>No hay más eventos hoy</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Sin eventos</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>Sin eventos con hora</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>Mostrando lo siguiente</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>Mostrando %1, %2</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>Evento añadido</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>Elige en Ajustes una carpeta de calendario en la que Lumrik pueda escribir e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>Esta versión no puede leer archivos de calendario.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>No se pudo añadir el evento.</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>%1 de todo el día</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>Haz clic para añadir un evento</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>Nuevo evento a las %1</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>Unirse a la reunión de %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>con eventos</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir a hoy</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>Volver a lo siguiente</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>Abrir en Calendario</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>Vuelve a mostrar el siguiente evento</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>Muestra los detalles</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>Todo el día: %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>en %1 min</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>en %1 h</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>en %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>No se abrió: falta xdg-open. Instala xdg-utils</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>No se abrió: elige un navegador web predeterminado en la configuración de tu escritorio</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>No se abrió: la app de reuniones no se inició. Comprueba que esté instalada</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>Empieza ahora</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>La reunión no se abrió</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>Título del evento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>15 minutes earlier</source>
        <translation>15 minutos antes</translation>
    </message>
    <message>
        <source>15 minutes later</source>
        <translation>15 minutos después</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Añade el evento a tu calendario predeterminado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>No se pueden leer las carpetas de calendario</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>El calendario no está disponible</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>Ve tu día en el notch</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>No se puede leer ninguna de las carpetas elegidas. Vuelve a elegirlas en Ajustes › Calendario.</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>Tu próxima reunión con un botón para unirte, de un vistazo. Elige las carpetas con las que se sincronizan tus calendarios; los eventos se quedan en este ordenador.</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>Elegir carpetas de calendario</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>Hoy y mañana</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>Elige las carpetas con las que se sincronizan tus calendarios para ver tus eventos en el notch</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>No se puede leer ninguna de las carpetas elegidas</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>Nuevos eventos e invitaciones</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>Se ocultan las invitaciones que una de tus direcciones rechazó.</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>Añadir nuevos eventos a</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>El calendario en el que escribe el editor del notch</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>Tus direcciones</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>tu@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>Direcciones de correo a las que llegan las invitaciones, separadas por comas</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>Los eventos vienen de todas las carpetas elegidas. Las invitaciones rechazadas se ocultan.</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>Mostrar eventos de</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>Los eventos de mañana aparecen bajo los de hoy</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom, Microsoft Teams y Webex se abren en sus apps si están instaladas; si no, en tu navegador. Google Meet siempre se abre en el navegador.</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Recordatorios de reuniones</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>Un aviso bajo el notch 5 minutos antes de una videollamada y al empezar, con un botón para unirte</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>Abrir reuniones en sus apps</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>Unirse abre la app de la reunión en lugar del navegador</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>Sácale el máximo partido</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>Lumrik lee carpetas de calendario de este ordenador, así que aparece cualquier cuenta sincronizada en una de ellas: Google, Microsoft Exchange y Outlook.com, iCloud, Yahoo, Nextcloud y otros servidores CalDAV, y calendarios suscritos. Configura vdirsyncer (u otra herramienta de sincronización CalDAV) para sincronizar una cuenta en una carpeta y añade esa carpeta arriba.</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>Conecta tus cuentas</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Sincroniza Google, Outlook u otras cuentas en una carpeta de calendario</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>Enlaces de reunión compatibles</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom, Google Meet, Microsoft Teams, Webex y FaceTime, en el enlace, la ubicación o las notas de un evento</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>Elige una carpeta de calendario</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>Lumrik lee los archivos .ics de estas carpetas (la estructura vdir que usan vdirsyncer y khal) para mostrar tus eventos en el notch. Nunca se envían a ningún sitio.</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>Carpetas de calendario</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>Encontrado en este ordenador: %1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>Primer calendario con escritura</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>Leyendo %n carpeta</numerusform>
            <numerusform>Leyendo %n carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Ordenar</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1, todo el día</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>No copiado</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>El escritorio no dejó que Lumrik tomara el portapapeles. Vuelve a copiar.</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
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
        <translation>%1 d</translation>
    </message>
    <message>
        <source>Image %1 × %2</source>
        <translation>Imagen %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + %2 más</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>Enlace web seguro</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>Enlace web</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>Texto largo</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln carácter</numerusform>
            <numerusform>%Ln caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardNotchView</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Reading Text…</source>
        <translation>Leyendo texto…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>Lee el texto de esta imagen en este ordenador y lo copia</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>Texto en la imagen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>Añadido al calendario</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>Este idioma no se puede traducir en este ordenador.</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>No se pudo traducir este texto.</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>No se encontró texto en esta imagen.</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Permite que Lumrik use tus calendarios e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>No hay carpeta de calendario para añadir eventos.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>No se pudo añadir el evento.</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>¿Añadir «%1» al calendario?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>¿Traducir del %1?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>¿Ordenar este JSON?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>Lo copia bien sangrado</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>¿Limpiar este enlace?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>Lo copia sin rastreo</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>No se pudo leer esta imagen.</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>Instala el paquete %1 para traducir del %2 al %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1: la opción «%2» necesita un valor</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1: opción desconocida «%2» (consulte «%1 --help»)</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1: «%2» y «%3» no se pueden usar juntas</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>Abrir o cerrar el notch de la pantalla bajo el puntero (inicia Lumrik si no está en marcha)</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>Mostrar la ventana de ajustes</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>Salir del Lumrik en marcha</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>Mostrar también los pasos de inicio y otros detalles</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Mostrar la versión y salir</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>Uso: %1 [OPCIÓN]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>Un notch en la parte superior de cada pantalla: cotizaciones, música, archivos y herramientas rápidas.</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>Si se inicia de nuevo mientras está en marcha, Lumrik pasa la petición a la copia en marcha y termina.</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>Cerrar todo y suspender, como su atajo, mientras el atajo esté activado</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>Activar o desactivar Mantener activo, como su atajo, mientras el atajo esté activado</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>Elegir un color de la pantalla, como el atajo del selector de color, mientras el atajo esté activado</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1: no se puede iniciar sin una pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1: no se puede iniciar sin una pantalla (no se puede abrir la pantalla X11 «%2»)</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1: Lumrik no está en marcha</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1: no se puede iniciar sin una pantalla</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1: no hay bus de sesión por el que llegar a un Lumrik en marcha</translation>
    </message>
</context>
<context>
    <name>CompactColorPeekView</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>CompactFileDropChooser</name>
    <message>
        <source>Release over the card to keep it</source>
        <translation>Suéltalo sobre la tarjeta para guardarlo</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>1 archivo en la bandeja de archivos</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>%n archivo en la bandeja de archivos</numerusform>
            <numerusform>%n archivos en la bandeja de archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1 archivo · suéltalo sobre la tarjeta para guardarlo</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n archivo · suéltalo sobre la tarjeta para guardarlo</numerusform>
            <numerusform>%n archivos · suéltalos sobre la tarjeta para guardarlos</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Bandeja de archivos</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n guardado</numerusform>
            <numerusform>%n guardados</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>Guardar para después</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>Cargando precios…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Precio no disponible</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>Tasas no disponibles</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>Dólar estadounidense</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Yen japonés</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dólar canadiense</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franco suizo</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>Yuan chino</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Won surcoreano</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brasileño</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Rupia india</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Peso mexicano</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Dólar de Singapur</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Dólar de Hong Kong</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>Tasas de cambio aproximadas</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>Tasas del %1</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik se cerró inesperadamente</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>¿Enviar el informe de fallo para ayudar a solucionarlo?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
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
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mín.</translation>
    </message>
</context>
<context>
    <name>CryptoHeroBand</name>
    <message>
        <source>Loading chart</source>
        <translation>Cargando gráfico</translation>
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
        <translation>Lumrik seguirá intentándolo.</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>Los precios están sin conexión</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>El gráfico está sin conexión</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik: abrir o cerrar el notch</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>Abrir o cerrar el notch de la pantalla bajo el puntero</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>Cerrar todas las apps abiertas y después suspender o bloquear según lo configurado</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik: cerrar todo y suspender</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>Activar o desactivar Mantener activo</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik: activar o desactivar Mantener activo</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Elegir un color de la pantalla</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik: elegir un color</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 descargado</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n archivo descargado</numerusform>
            <numerusform>%n archivos descargados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>Copiado · Pega con Ctrl+V</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>Añadir a la bandeja</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>Añadir todo a la bandeja</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>FaceAnalysisModule</name>
    <message>
        <source>The face analysis module is missing or damaged (%1)</source>
        <translation>El módulo de análisis facial falta o está dañado (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>El modelo de rasgos faciales falta o está dañado (%1)</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>El desbloqueo facial no está en esta versión</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>El modelo de reconocimiento facial no está instalado (%1)</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>El modelo de reconocimiento facial está dañado (%1)</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>Configura el desbloqueo facial para esta cámara</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>Tu cara aún no está configurada con «%1»</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>FaceUnlockOwnerCheck</name>
    <message>
        <source>That is not the login password of this account.</source>
        <translation>Esa no es la contraseña de inicio de sesión de esta cuenta.</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>No se pudo comprobar tu contraseña. Inténtalo más tarde.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>Tu cuenta no puede abrir la cámara (normalmente necesita estar en el grupo video)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>No disponible en esta versión de Lumrik</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>Configura tu cara abajo</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>Configura tu cara para «%1»</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>Listo para activar</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>Activado. Mira a la cámara al volver y parpadea una vez</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>Activado. Activa «Iniciar automáticamente» para que te busque al volver</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>Solo mira si «Iniciar automáticamente» está activado</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>Mira a la cámara para desbloquear</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>Configurada para %1</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurada</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>Tarda unos segundos: mira a la cámara y mueve la cabeza en círculo</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>El desbloqueo facial es una comodidad, menos seguro que tu contraseña. Usa una cámara normal: una foto o un vídeo tuyo, o de alguien que se te parezca mucho, podría desbloquear tu sesión. Tu plantilla facial se guarda en tu depósito de claves, donde cualquier programa que ejecutes puede leerla. No se guarda ninguna contraseña: al configurar una cara se pide una vez tu contraseña de inicio de sesión, y el sistema la comprueba. Mientras la pantalla está bloqueada, la cámara mira unos segundos cada vez, nunca más de 20 segundos por bloqueo ni dos minutos por hora, y nunca se guarda ningún fotograma.</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>Activado. Pulsa Ctrl dos veces en la pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>Pulsa Ctrl dos veces en la pantalla de bloqueo para desbloquear</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>Mira a la cámara para desbloquear o pulsa Ctrl dos veces</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>No disponible: %1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>Vuelve a configurar tu cara: el desbloqueo facial ahora distingue las caras de otra forma</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>Creada con una versión anterior del desbloqueo facial: vuelve a configurarla</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>Tu cara está configurada, pero tu depósito de claves está bloqueado y el desbloqueo facial no puede leerla. Desbloquea el depósito de claves o cierra la sesión y vuelve a entrar</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>El desbloqueo facial no puede leer tu cara: ningún depósito de claves responde. Cierra la sesión y vuelve a entrar, o comprueba que el depósito de claves de tu escritorio funciona</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>Configurada, en tu depósito de claves, que está bloqueado</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>Con «Iniciar automáticamente cuando vuelvas» desactivado, solo mira cuando pulsas Ctrl dos veces.</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>Con «Iniciar automáticamente cuando vuelvas» desactivado, no mira mientras la pantalla está bloqueada.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>«%1» no está conectada. Conéctala o elige Automático en Cámara, en Ajustes.</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>«%1» no está conectada</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>No hay ninguna cámara disponible</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Iniciando la cámara…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>El desbloqueo facial ya conoce tu cara. Parpadea una vez cuando vuelvas a la pantalla de bloqueo.</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>Centra tu cara en el círculo.</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>Acércate un poco.</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>Asegúrate de que solo se vea tu cara.</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>Mira directamente a la cámara.</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>Mueve la cabeza despacio para completar el círculo.</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>Sigue así. Completa el resto del círculo.</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>¡Listo!</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>Para configurar tu cara se necesita tu contraseña de inicio de sesión.</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>No se pudo guardar en el depósito de claves.</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>Acabas de enviar comentarios. Inténtalo de nuevo en %n segundo.</numerusform>
            <numerusform>Acabas de enviar comentarios. Inténtalo de nuevo en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>Demasiados mensajes por ahora. Tu mensaje se conserva; inténtalo de nuevo en unos minutos.</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>No se pudo aceptar el mensaje. Prueba a acortarlo o a desactivar los diagnósticos.</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>No se pudo enviar ahora. Tu mensaje se conserva; inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>Parece que no tienes conexión. Tu mensaje se conserva; inténtalo de nuevo cuando estés conectado.</translation>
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
        <translation>, integrada</translation>
    </message>
    <message>
        <source>asked</source>
        <translation>solicitado</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nunca solicitado</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2 (un hash unidireccional, no el propio ID)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>Incluir diagnósticos</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>Nos ayuda a encontrar el problema más rápido</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>Qué se incluye</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Contraído</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Always sent</source>
        <translation>Siempre se envía</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>Tipo, texto y tu correo electrónico si lo añades</translation>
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
        <translation>Modelo de ordenador</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>Añadido por los diagnósticos</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>Diagnósticos (desactivados, no se envían)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>Módulos activados</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Registro de Lumrik</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>Última %n línea</numerusform>
            <numerusform>Últimas %n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>Tu portapapeles, tu calendario, tu música y tus archivos nunca se incluyen.</translation>
    </message>
</context>
<context>
    <name>FeedbackKind</name>
    <message>
        <source>Bug</source>
        <comment>Feedback type</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Idea</source>
        <comment>Feedback type</comment>
        <translation>Idea</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>Tus comentarios están en camino.</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>Queda %n carácter</numerusform>
            <numerusform>Quedan %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>¿Has encontrado un error o tienes una idea? Leemos todos los mensajes.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>Correo electrónico para responderte (opcional)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>Eso no parece una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send (Ctrl+Return)</source>
        <translation>Enviar (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>¿Qué ha pasado y qué esperabas?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>¿Qué haría que Lumrik fuera mejor para ti?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>¿Qué quieres contarnos?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>Mostrar siempre precios de criptomonedas</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>Mostrar siempre el reproductor de música</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>El módulo de música está desactivado, así que funciona como Automático</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>Mostrar música al reproducir. El módulo cripto está desactivado</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>Mostrar música al reproducir. Los precios en el notch cerrado están desactivados en los ajustes de Cripto</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>Mostrar música al reproducir y cripto en otro caso</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Activities only</source>
        <translation>Solo actividades</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>Solo carcasa</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>Nada en el notch cerrado hasta que pase algo, como la carga, unos auriculares, un temporizador o el volumen. Pasa el puntero sobre el notch o haz clic para abrirlo</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>Nada en el notch cerrado. Pasa el puntero sobre el notch o haz clic para abrirlo</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>Negro arriba, fundiéndose en Liquid Glass hacia el fondo del notch abierto</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>El notch abierto es negro, como la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>El escritorio no aceptó esta combinación. Puede que otro programa la use.</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>El notch cerrado muestra</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>Ancho del notch cerrado</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>Ocultar en pantalla completa</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>El notch se aparta mientras una app está en pantalla completa, como un vídeo. Lleva el puntero arriba para recuperarlo</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>Restablecer disposición de iconos</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>Disposición de iconos</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>Mantén pulsado cualquier icono del notch abierto, incluido el engranaje, para mover los iconos</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>Apertura y respuesta</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>Retardo al pasar el puntero</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>Espera antes de abrir el notch al pasar el puntero</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocidad de animación</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>Velocidad al abrir y cerrar el notch</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>Retardo al pasar el puntero y velocidad de animación</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>Icono de bandeja y atajo</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>Ambos son opcionales. Sin el icono de bandeja, el botón de engranaje del notch sigue abriendo los ajustes.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icono de bandeja</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>Abre el notch, los ajustes y las alertas desde la bandeja del sistema</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Atajo global</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>Abre o cierra el notch desde cualquier lugar</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Pulsa el atajo…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>Liquid Glass necesita un compositor (como picom o el de tu escritorio): sin él, el notch abierto se queda negro</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>Todo en el notch cerrado a su ancho completo, o lo que quepa en el Ancho de abajo</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>Como Completo: el panel superior no se mide, así que solo el Ancho de abajo estrecha el notch cerrado</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>Solo iconos en el notch cerrado, lo más estrecho posible</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>sway no tiene nombre para esta tecla</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>Lumrik lo mantiene en todas las ventanas de esta sesión X11</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>Pidiendo al escritorio que lo mantenga…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>El portal del escritorio no lo aceptó: solo funciona mientras una ventana X11 tiene el teclado</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>GNOME lo mantiene como uno de sus atajos de teclado personalizados, en todas las ventanas</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>Faltan los ajustes de atajos de teclado de GNOME: solo funciona mientras una ventana X11 tiene el teclado</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Añadir a los atajos de teclado de GNOME</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>Atajo del escritorio</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>Plasma lo mantiene como uno de sus atajos globales, en todas las ventanas</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>En ~/.config/sway/config</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>Plasma no lo aceptó: solo funciona mientras una ventana X11 tiene el teclado</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>El escritorio lo mantiene mediante su portal, en todas las ventanas</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>Solo funciona mientras una ventana X11 tiene el teclado, hasta que se añada a los atajos de GNOME</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>sway mantiene los atajos: añade esta línea a su configuración y recárgala</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>Este escritorio mantiene los atajos: crea uno en sus ajustes que ejecute esta orden</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>Un atajo personalizado del escritorio que ejecuta %1; al desactivarlo, se quita de nuevo</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>sway lo mantiene: la línea está en su configuración, para todas las ventanas</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>Solo funciona mientras una ventana X11 tiene el teclado, hasta que esta línea esté en la configuración de sway y se recargue sway</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>Mañana soleada</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>Artista de ejemplo</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>Álbum de ejemplo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revisión de diseño</translation>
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
        <translation>Trae el borrador de la hoja de ruta y preguntas para el retiro del equipo.</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Reunión diaria del equipo</translation>
    </message>
    <message>
        <source>Brief.pdf</source>
        <translation>Briefing.pdf</translation>
    </message>
    <message>
        <source>Moodboard</source>
        <translation>Inspiración</translation>
    </message>
    <message>
        <source>12 items</source>
        <translation>12 elementos</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>Movamos la revisión de diseño al jueves y mantengamos la agenda breve.</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Te presentamos Lumrik</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>Pasa el puntero sobre el notch o haz clic en él para abrirlo, o pulsa %1 desde cualquier lugar.</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>Pasa el puntero sobre el notch o haz clic en él para abrirlo.</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>Cambiar de página</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>Haz clic en un icono para cambiar entre mercados, música, tu calendario y más.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Selector de ventanas</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>Pulsa %1 para ver todas las ventanas y luego suelta %2 para cambiar.</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Desbloqueo facial</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>Mira a tu cámara para desbloquear o pulsa Ctrl dos veces.</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>Activa el desbloqueo facial en Ajustes para desbloquear tu ordenador con una mirada.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>Todo lo demás está en Ajustes.</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>En pausa en modo de ahorro de energía</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>En pausa mientras el ordenador está caliente</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>En pausa mientras la pantalla está bloqueada</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>En pausa con batería</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>Solo al cargar</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>Sin modelo local</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>El modelo local está listo.</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>Este sistema no tiene un modelo de lenguaje local, así que no hay resúmenes. Añadir al calendario, Ordenar, Traducir y Copiar texto de imágenes siguen funcionando.</translation>
    </message>
</context>
<context>
    <name>IntelligenceSettings</name>
    <message>
        <source>On-device model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Inteligencia</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>Sugerencias para lo que copias, en el portapapeles y el notch</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>Sugerencias del portapapeles</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>Añadir al calendario para fechas, Ordenar para JSON y enlaces con rastreo</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>Sugerir en el notch</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>Un aviso breve para la copia más útil</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>Copiar texto de imágenes</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>Lee el texto de una imagen copiada</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>Resúmenes</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>Resumir textos largos copiados</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>Necesita un modelo local</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>Los pares de idiomas vienen de paquetes de Apertium (apertium-eng-spa y similares).</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>Ofrecer traducir texto en otro idioma</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traducir al</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Idioma del sistema (%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>Cuándo ejecutar</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>El trabajo del modelo se pausa con la pantalla bloqueada y en modo de ahorro de energía.</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>Ejecutar el modelo</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1 no está descargado</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>Aún no hay idiomas de traducción</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>Instala el paquete %1</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Instala un par de idiomas de Apertium</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>El historial del portapapeles está desactivado</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>Las sugerencias aparecen en los elementos del historial del portapapeles</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Hours and minutes left, e.g. &quot;1 hour, 5 minutes&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>Until a time</source>
        <translation>Hasta una hora concreta</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>Hasta desactivarlo</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>Durante 15 minutos</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Durante 1 hora</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>Durante 2 horas</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>Hasta %1</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>Hasta desactivarlo</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>Mantener activo · Activado</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>Mantener activo · quedan %1</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Abrir Lumrik automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Esperando tu aprobación. Permite Lumrik en %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik no pudo añadirse al inicio automático. Puedes añadirlo en %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik no pudo quitarse del inicio automático. Puedes quitarlo en %1.</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>los ajustes de aplicaciones al inicio de tu escritorio</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Abrir carpeta de inicio automático</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Disponible en la app instalada</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Abrir Lumrik al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>Mira a tu ordenador — o pulsa Ctrl dos veces</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>Parpadea para desbloquear</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>No reconocido</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Escribe tu contraseña</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>Hay que volver a configurar el desbloqueo facial</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>Suelta el teclado</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>Desbloqueo facial no disponible</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>Mira a tu ordenador</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>Desbloqueo facial, %1</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Bloqueado. %1</translation>
    </message>
    <message>
        <source>Face Unlock, scanning</source>
        <translation>Desbloqueo facial, escaneando</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>Desbloqueo facial, reconocido</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keyring operation failed (status %1).</source>
        <translation>La operación del depósito de claves falló (estado %1).</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 está disponible</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>Lumrik está actualizado</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>La búsqueda de actualizaciones ha fallado. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Aún no se ha comprobado</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Inténtalo más tarde</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Tienes la última versión</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>Mira las novedades y actualiza</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>Versión de desarrollo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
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
        <translation>Acerca de Lumrik</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Ocultar Lumrik</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Salir de Lumrik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>Sigue una moneda, acción, ETF o índice</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>Sigue una acción, ETF o índice</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>Los precios están sin conexión. Lumrik seguirá intentándolo.</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Cargando precios…</translation>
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
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Bandeja de archivos</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Markets</source>
        <extracomment>The notch section with coins and stocks together</extracomment>
        <translation>Mercados</translation>
    </message>
</context>
<context>
    <name>NotchNotificationSoundChoice</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Mensaje nuevo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>Red conectada</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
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
        <translation>%1 px arriba</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1 px abajo</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>Sugerido: %1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>Usar tamaño sugerido</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>Tamaño del notch cerrado</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>Ajusta el notch cerrado al panel superior</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>Pantalla a ajustar</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>Cada pantalla guarda su propio tamaño y posición</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>Ninguna pantalla muestra la isla</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>Elígela para una pantalla en Pantallas. Lo que ajustes aquí se guarda para ella</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posición vertical</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>Tamaño y posición</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1 guardado en la bandeja de archivos</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>%n archivo guardado en la bandeja de archivos</numerusform>
            <numerusform>%n archivos guardados en la bandeja de archivos</numerusform>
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
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>Cada vez, como mucho cada %1</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>Se repite · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>Alcanzada a las %1</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>Alcanzada a las %1 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1 sube por encima de %2</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1 baja por debajo de %2</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1 subió por encima de %2</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1 bajó por debajo de %2</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Por encima</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Por debajo</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>Introduce un precio</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>Debe estar por encima del precio actual</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>Debe estar por debajo del precio actual</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>sube un %1 por ciento</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>baja un %1 por ciento</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Reproductores multimedia</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>Archivos de otras apps</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>Alertas de precio como notificaciones del escritorio, mostradas mientras funciona un servicio de notificaciones.</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>Tus próximos eventos y enlaces de reuniones en el módulo Calendario, y los eventos que añades desde el portapapeles. Lumrik lee las carpetas de calendario que elijas.</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>Desbloqueo facial busca tu cara durante unos segundos en la pantalla de bloqueo. Las imágenes nunca se guardan.</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>Vistas previas de ventanas en el selector de ventanas, tomadas solo mientras está abierto. Nunca se guardan.</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>Lee y controla lo que suena en tus apps de música y navegadores, mediante la interfaz de reproductores multimedia del escritorio.</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>Muestra auriculares y altavoces cuando se conectan, con su nivel de batería.</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>Busca altavoces AirPlay mientras eliges dónde suena el audio.</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>Avisos de «Descarga terminada»: el nombre, el tamaño y la vista previa de los archivos nuevos.</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>Solo para leer temporizadores de tu app de reloj.</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>Lumrik pide un permiso solo cuando pulsas Permitir en la visita de bienvenida, o activas o usas la función que lo necesita, y antes explica por qué. Lo que alcanzan estos permisos se usa en este ordenador y nunca se envía a ningún sitio.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>Abre los ajustes del escritorio para este permiso</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Guardado en este ordenador</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>Llavero de inicio de sesión</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>La plantilla facial de Desbloqueo facial, en el Secret Service. Los programas que ejecutas pueden leerla.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>Qué lee Lumrik, qué envía y qué guarda</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>No necesario</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>No solicitado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>Mostrar ajuste</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>Desbloqueo facial nota cuando vuelves a la pantalla de bloqueo, y el selector de ventanas usa %1.</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>Actualización recomendada</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>Esta versión de Lumrik está desactualizada</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>cambiar de ventana</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>bloquear la pantalla</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>cerrar la sesión</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>cerrar ventanas</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>ejecutar un comando</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>abrir una terminal</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>hacer capturas de pantalla</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>No se pudieron leer los ajustes</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>Guardados como %1; empezando con los valores predeterminados</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>Los ajustes no se guardarán</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1 no es un archivo en el que Lumrik pueda escribir</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>No se pudieron guardar los ajustes</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1 se quedó como estaba: %2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>No se pudo guardar una caché</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>Se conserva la copia anterior: %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>No se pudo guardar un archivo</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>Guardados como %1; se han recuperado los últimos ajustes correctos</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1 no es un archivo en el que Lumrik pueda escribir; se usan los últimos ajustes correctos</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>Cómo se comporta Lumrik en tu ordenador</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>Finanzas</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>Las monedas y acciones que sigues</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>Alertas de precio</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>Recibe un aviso cuando un precio cruce tu objetivo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>Lo que suena y de dónde viene</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>Tus próximos eventos de un vistazo</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>Lo que copiaste hace poco, a un clic</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>Conversión de divisas en tu notch</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>Elige cualquier color de tu pantalla y cópialo</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>Notificaciones y HUD</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>Actividades en vivo, avisos y su sonido</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>Tu notch con el ordenador bloqueado, y el desbloqueo facial</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>Sugerencias locales para lo que copias</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>Herramientas útiles más allá del notch</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>Qué puede usar Lumrik y por qué</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>Versión, recorridos, comentarios y la letra pequeña</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>El ajuste «%1» tiene un valor que Lumrik no puede usar. No se cambió nada.</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>Estos ajustes vienen de una versión más reciente de Lumrik. Actualiza Lumrik y vuelve a importarlos.</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>Este archivo no tiene ajustes que esta versión de Lumrik pueda usar. No se cambió nada.</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>Este archivo no es un archivo de ajustes de Lumrik o está dañado. No se cambió nada.</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Ajustes de Lumrik %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>Tus ajustes se guardaron</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>Guarda tus ajustes en un archivo</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>Tus ajustes se importaron</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>Sustituye tus ajustes actuales por un archivo que exportaste</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>Sustituir ajustes</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Archivo de ajustes</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>Tus preferencias, lista de seguimiento y alertas de precio en un archivo, para guardarlo o llevarlo a otro ordenador. El desbloqueo facial y el historial del portapapeles nunca se incluyen.</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>Exportar ajustes…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>Importar ajustes…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>No se pudieron exportar tus ajustes</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>No se pudieron importar estos ajustes</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>¿Sustituir tus ajustes por «%1»?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>Se sustituirán %1 y tu lista de seguimiento de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>Se sustituirá %1.</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>Tus alertas de precio también se sustituyen por las %1 del archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n alerta</numerusform>
            <numerusform>%n alertas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your current settings can’t be brought back afterwards. Face Unlock and this computer’s display choices stay as they are.</source>
        <translation>Después no podrás recuperar tus ajustes actuales. El desbloqueo facial y la elección de pantallas de este ordenador se quedan como están.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n ajuste</numerusform>
            <numerusform>%n ajustes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>Mi notch por fin tiene una función.</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>Criptos, acciones, música y archivos, justo en la parte superior de tu pantalla.</translation>
    </message>
    <message>
        <source>for Linux</source>
        <comment>after the Lumrik name</comment>
        <translation>para Linux</translation>
    </message>
</context>
<context>
    <name>ShareNotchModel</name>
    <message>
        <source>My notch finally has a job. 🐦 Lumrik for Linux</source>
        <comment>the suggested post on X</comment>
        <translation>Mi notch por fin tiene una función. 🐦 Lumrik para Linux</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>Mi notch de Lumrik.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>También es el atajo que abre el notch. Elige otro.</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>También es el atajo de Mantener activo. Elige otro.</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>También es el atajo de Cerrar todo y suspender. Elige otro.</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>También es el atajo del selector de color. Elige otro.</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>También es el atajo del selector de ventanas. Elige otro.</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>Tu escritorio usa esta combinación para %1. Elige otra.</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>Tu escritorio no aceptó esta combinación. Puede que la use otra app.</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Pulsa el atajo…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>Mantén %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Atajo: %1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>Pulsa la nueva combinación de teclas</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Haz clic para cambiar</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>hace %n s</numerusform>
            <numerusform>hace %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>hace %n min</numerusform>
            <numerusform>hace %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>hace %n h</numerusform>
            <numerusform>hace %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>hace %n sem.</numerusform>
            <numerusform>hace %n sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StockChartColumn</name>
    <message>
        <source>H %1</source>
        <translation>Máx. %1</translation>
    </message>
    <message>
        <source>L %1</source>
        <translation>Mín. %1</translation>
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
        <translation>Diferido</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>Pausa de mediodía</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>A las %1</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>Acción</translation>
    </message>
    <message>
        <source>ETF</source>
        <extracomment>Stocks search: the kind of security (exchange-traded fund)</extracomment>
        <translation>ETF</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>Stocks search: the kind of security (a market index such as the S&amp;P 500)</extracomment>
        <translation>Índice</translation>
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
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>Comentarios y ayuda</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>Informa de un error, sugiere una idea o haz una pregunta</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>Abre el formulario de comentarios</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>Correo electrónico de ayuda: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>¿Es este el Lumrik auténtico?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>Abre %1 en tu navegador</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>Compartir informes de fallos</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>No disponible en esta versión: no se envía nada.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>Informa de un error o sugiere una idea</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Si Lumrik falla, envía lo que salió mal en la app. Nunca tu contenido.</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Compartir recuentos de uso anónimos</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>Cuenta las instalaciones y los pasos del recorrido de bienvenida. Nada sobre ti ni sobre este ordenador.</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>No enviar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>Lumrik se cerró inesperadamente</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>¿Enviar el informe de fallo para ayudar a solucionarlo?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>TODO</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>Lumrik te avisa de una versión nueva, pero no instala nada por sí mismo: una copia instalada desde un paquete recibe sus actualizaciones del gestor de paquetes.</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>Las actualizaciones están desactivadas en esta versión. Una copia instalada desde un paquete recibe sus actualizaciones del gestor de paquetes.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>Busca una versión nueva una vez al día</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>Tu lista de seguimiento está llena. Quita una moneda para añadir otra.</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>Añadir moneda</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>Estás sin conexión. La búsqueda necesita conexión.</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>La búsqueda está ocupada, inténtalo de nuevo en un minuto.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>La búsqueda no está disponible ahora. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>Ninguna moneda coincide con «%1».</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populares</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Moneda por nombre o símbolo</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>Añadir a Mercados</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>Moneda, acción, ETF o índice</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>DEX token</source>
        <extracomment>Markets search: a token that trades only on decentralized exchanges</extracomment>
        <translation>Token DEX</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populares</translation>
    </message>
</context>
<context>
    <name>lumrik::AddStockSheet</name>
    <message>
        <source>Add stock</source>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>Nombre o símbolo, como Apple o 0700.HK</translation>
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
        <translation>Con qué frecuencia puede avisarte esta alerta</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>Un cruce se confirma con una segunda lectura o un segundo mercado, para que un pico breve no dispare una alerta. Una alerta única se queda en la lista como disparada hasta que la reactives o la borres; una repetida vuelve a avisar cuando el precio retrocede y cruza de nuevo.</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Alertas de precio</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>Avisarme cuando una moneda cruce un precio</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>Notificaciones del sistema</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>No hay ningún servicio de notificaciones en marcha</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>Nueva alerta</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>Cuando el precio esté</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Precio objetivo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Añadir alerta</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>Tus alertas</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Ahora %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>Aún no hay alertas</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>Añade una arriba o haz clic en la campana de una moneda en tu notch.</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>Reactivar</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>Reactivar esta alerta</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Borrar alerta</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>Selector de ventanas</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n ventana</numerusform>
            <numerusform>%n ventanas</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>No hay ventanas abiertas</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>Ninguna ventana coincide con «%1»</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>Selector de ventanas</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>Tus propias teclas, junto al selector del escritorio, que conserva Super+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>No hace falta en X11: Lumrik recibe tus teclas antes que la app en primer plano y trae al frente la ventana que elijas</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>No hace falta en X11: Lumrik toma Super+Tab del escritorio y trae al frente la ventana que elijas</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>Necesita una sesión X11</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>En Wayland, el selector de ventanas no puede usar su atajo.</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Vistas previas de ventanas</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>Muestra qué hay en cada ventana. Se capturan solo mientras el selector está abierto y nunca se guardan ni se envían</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>Esperando una sesión X11. En Wayland, el selector no puede usar sus teclas</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>Todas las ventanas en lugar del Super+Tab del escritorio, con vistas previas. Suelta Super para cambiar</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>Pulsa %1 para ver todas las ventanas y luego suelta %2 para cambiar</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Lumrik usa Super+Tab solo mientras el selector está activado: desactívalo o sal de Lumrik y el escritorio lo recupera. Las vistas previas se toman solo mientras el selector está abierto y nunca se guardan ni se envían.</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>Lumrik usa %1 solo mientras el selector está activado, y Super+Tab sigue siendo del escritorio. Las vistas previas se toman solo mientras el selector está abierto y nunca se guardan ni se envían.</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>Cualquier tecla con Ctrl, Alt o Super. Mantén %1 y pulsa %2 otra vez para avanzar, con Shift para retroceder</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>En lugar del Super+Tab del escritorio. Super+Shift+Tab retrocede</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>En la sesión Wayland de GNOME tus teclas llegan a Lumrik solo mientras una ventana X11 tiene el teclado, y solo se listan las ventanas de programas X11</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>En la sesión Wayland de GNOME el propio selector del escritorio mantiene Super+Tab, y solo se listan las ventanas de programas X11</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>En esta sesión Wayland tus teclas llegan a Lumrik solo mientras una ventana X11 tiene el teclado, y solo se listan las ventanas de programas X11</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>En esta sesión Wayland Lumrik toma Super+Tab solo mientras una ventana X11 tiene el teclado, y solo se listan las ventanas de programas X11</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>El gestor de ventanas tiene %1, así que Lumrik no tiene ninguna tecla: el selector de ventanas toma %1 en cuanto el gestor de ventanas la suelte. Las vistas previas solo se toman mientras el selector está abierto y nunca se guardan ni se envían.</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>Aquí el propio selector de GNOME mantiene Super+Tab: elige Personalizado para usar tus propias teclas</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>En la sesión Wayland de GNOME, Super+Tab nunca llega a Lumrik: el propio selector de GNOME lo mantiene. Las vistas previas se toman solo mientras el selector está abierto y nunca se guardan ni se envían.</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>GNOME mantiene Super+Tab para su propio selector</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>No hace falta en X11. El gestor de ventanas retiene %1 por ahora, así que Lumrik no toma ninguna tecla</translation>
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
        <translation>Cerrar notch</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>Abrir notch</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>Alertas de precio…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>Recorrido de bienvenida…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>Comparte tu notch…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Salir de Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>Dispositivo de salida</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>Sonando en %1</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>Dispositivo de salida</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>Activar altavoces AirPlay</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>Lumrik puede hacer que el servidor de sonido encuentre los altavoces AirPlay de tu red para que suenen directamente desde aquí.</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>Los altavoces que solo hablan AirPlay 2 no pueden reproducir.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>Reproducir audio en</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>No hay dispositivos de salida</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>Buscando AirPlay…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>No se encontraron altavoces AirPlay</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Ajustes de sonido…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>No compatible aquí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir ajustes de sonido</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
</context>
<context>
    <name>lumrik::BluetoothAccessorySettingsRows</name>
    <message>
        <source>Shows headphones and speakers in the notch as they connect, with battery levels</source>
        <translation>Muestra auriculares y altavoces en el notch al conectarse, con su nivel de batería</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>Bluetooth no está disponible para Lumrik</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Permite que Bluetooth muestre tus dispositivos</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>Lumrik solo detecta cuándo se conectan dispositivos de audio y lee su nombre y su batería. No se empareja ni se conecta nada.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>Bluetooth está desactivado o no existe. Actívalo en los ajustes de Bluetooth de tu ordenador y tus dispositivos aparecerán al conectarse.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Nada sale de tu ordenador.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>Desconexiones</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>Aparece un momento en el notch cuando uno se desconecta</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>Mostrar la batería al abrir el estuche</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>Tus AirPods o Beats, cuando abres el estuche justo al lado de este ordenador</translation>
    </message>
    <message>
        <source>AirPods &amp; Bluetooth</source>
        <translation>AirPods y Bluetooth</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarAgendaPage</name>
    <message>
        <source>Opens Calendar</source>
        <translation>Abre Calendario</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>con videollamada</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Abrir Calendario</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>Instala xdg-utils para unirte</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>Elige un navegador predeterminado para unirte</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>La app de reuniones no se abrió</translation>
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
        <translation>Mostrar tus próximos eventos en la navegación de tu notch</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>Desactivado: Lumrik no puede leer las carpetas de calendario que elegiste</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Desactivado hasta que elijas una carpeta de calendario para que Lumrik la lea</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>Elige tu carpeta de calendario</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>Lumrik lee los archivos .ics de una carpeta de calendario (la que mantienen vdirsyncer o khal) para mostrar tus eventos en el notch.</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>Elige otra carpeta de calendario</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>Lumrik no puede leer las carpetas de calendario que elegiste. Elige una que pueda leer y tus eventos aparecerán en el notch.</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>Tus eventos se quedan en este ordenador.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Aún no has copiado nada</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>Oculto mientras compartes la pantalla</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>Tu portapapeles vuelve cuando dejas de compartir o grabar.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>Dejar de fijar «%1»</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>Fijar «%1»</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>Los textos, enlaces, imágenes y archivos que copies aparecen aquí.
Las copias marcadas como secretas nunca se guardan.</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>, fijado</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>Lo copia al portapapeles</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>Borrar todo menos lo fijado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>Fijar arriba</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>Lo copia al portapapeles como un elemento nuevo</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Añade el evento a tu calendario predeterminado</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>Nada en el historial</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1 elemento, fijados incluidos</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n elemento, fijados incluidos</numerusform>
            <numerusform>%n elementos, fijados incluidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>Mostrar lo que copiaste hace poco en la navegación de tu notch</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>Los elementos fijados se quedan hasta que dejes de fijarlos</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>Ocultar al compartir pantalla</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>Mientras compartes o grabas tu pantalla, la página del portapapeles y sus avisos no muestran ninguno de tus elementos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>El historial se queda en este ordenador, solo en memoria: nunca se guarda y desaparece cuando Lumrik se cierra o el módulo se desactiva. Se ignoran las copias de los gestores de contraseñas y las que el programa de origen marca como secretas; una contraseña copiada desde un editor corriente se guarda como cualquier texto.</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>Añadir moneda</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>Muestra su gráfico</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>Editar lista de seguimiento</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Colores recientes</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerSettingsContent</name>
    <message>
        <source>Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your recent colors are in the Clipboard page&apos;s header, or right-click the eyedropper. They stay on this computer.</source>
        <translation>Haz clic en el cuentagotas, luego en cualquier color de tu pantalla, y pégalo donde quieras. Esc cancela. Tus colores recientes están en la cabecera de la página Portapapeles, o haz clic derecho en el cuentagotas. Se quedan en este ordenador.</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Mostrar en el notch</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>Un cuentagotas en la navegación de tu notch. El atajo funciona de todos modos</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>Elegir un color desde cualquier lugar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>Colores recientes</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>Tu último color (%n). Los fijados se quedan hasta que dejes de fijarlos</numerusform>
            <numerusform>Tus últimos %n colores. Los fijados se quedan hasta que dejes de fijarlos</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>La selección de color está desactivada: este escritorio Wayland no ofrece un portal de selector de color.</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>La selección está desactivada: este escritorio no ofrece un portal de selector de color. En sway y otros escritorios wlroots, instala xdg-desktop-portal-wlr y slurp, mantén PipeWire en marcha y vuelve a iniciar Lumrik.</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>En este escritorio la selección pasa por xdg-desktop-portal-wlr, que necesita PipeWire en marcha y slurp instalado.</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>No hay ningún color bajo el puntero</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>Rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactClockTimerView</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Open Clock</source>
        <translation>Abrir Relojes</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1, 1 temporizador más</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1, %2 temporizadores más</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Activado hasta que lo desactives</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>Quedan %1</translation>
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
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Reproduciendo, %1, %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>Divisas</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>Las tasas de las divisas fiduciarias son diarias y se guardan para usarlas sin conexión; los precios de las monedas siguen tu intervalo de actualización de cripto.</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Conversor de divisas</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>Mostrar el conversor en la navegación de tu notch</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Divisas</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>Desactiva una para dejarla fuera del conversor. Una de ellas siempre queda activada.</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>Las monedas que sigues</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>Divisas fiduciarias</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>Dólar, euro y otras divisas del mundo</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>Par predeterminado</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>Divisa de origen</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>Divisa de destino</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>Añadir monedas</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>No sigues ninguna criptomoneda</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Cargando precios…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>Moneda anterior</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>Moneda siguiente</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>Tasa aproximada</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>El gráfico está sin conexión</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>No hay gráfico para este token</translation>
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
        <translation>Gráfico de precio</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoSettingsContent</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Get told when a coin crosses a price</source>
        <translation>Recibe un aviso cuando una moneda cruce un precio</translation>
    </message>
    <message>
        <source>1 alert</source>
        <translation>1 alerta</translation>
    </message>
    <message numerus="yes">
        <source>%n alerts</source>
        <translation>
            <numerusform>%n alerta</numerusform>
            <numerusform>%n alertas</numerusform>
        </translation>
    </message>
    <message>
        <source>Crypto and Stocks each have their own section in the notch.</source>
        <translation>Cripto y Acciones tienen cada una su propia sección en el notch.</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>Las monedas y las acciones comparten una sección, Mercados, en el notch. Las acciones aparecen en cuanto añades una.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>Monedas y acciones en tu notch</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>Módulo cripto</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>Mostrar precios de criptomonedas en tu notch</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>Módulo de acciones</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>Mostrar precios de acciones en tu notch</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>Separar cripto y acciones</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>Dos secciones en el notch en lugar de Mercados</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>Divisa predeterminada para mostrar</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>Notch cerrado</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>Desactivado, los precios solo se muestran al abrir el notch. La música y las actividades en vivo siguen apareciendo en el notch cerrado.</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>Precios en el notch cerrado</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>Alternar monedas automáticamente</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>Rota entre las monedas que sigues. Desactivado, se queda en la moneda que elegiste</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>Intervalo de rotación</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>Tiempo entre cada cambio de moneda</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>Datos de mercado</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Los precios vienen del servicio de precios de Lumrik (el mismo archivo en caché para todos; no se envía ninguna lista de monedas ni identificador), con los mercados consultados directamente como respaldo. Los tokens DEX se valoran según sus pares de negociación on-chain.</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>Los precios vienen directamente de los mercados. Los tokens DEX se valoran según sus pares de negociación on-chain.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>Con qué frecuencia actualizar los precios y comprobar las alertas de precio</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Alertas de precio</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>Una moneda y su precio junto al notch mientras está cerrado</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>Los precios muestran</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>El precio en blanco, o el cambio del día: verde cuando subió, rojo cuando bajó</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>Intervalo de actualización de cripto</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>Buscar divisas</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>intercambia</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Precio no disponible</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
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
        <translation>Elige la carpeta donde tu navegador guarda las descargas</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>Cuando termina una descarga, con «Añadir a la bandeja» y «Mostrar en la carpeta»</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>Desactivado: Lumrik no puede leer esta carpeta. Revisa sus permisos o elige otra carpeta</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Desactivado hasta que Lumrik pueda ver esta carpeta</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Deja que Lumrik vea esta carpeta</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>Lumrik solo lee el nombre, el tamaño y la vista previa de los archivos nuevos de tu carpeta de descargas, para mostrar el aviso.</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>Lumrik no puede ver esta carpeta</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>Revisa los permisos de la carpeta o elige otra carpeta.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Nada sale de tu ordenador.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>Usar Descargas</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Carpeta no encontrada</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>Elige otra carpeta o vuelve a Descargas</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1. Lumrik solo lee aquí el nombre, el tamaño y la vista previa de los archivos nuevos, y nada sale de tu ordenador.</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>Intercambiar divisas</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>Buscar divisas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>Convertir de %1</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>Convertir a %1</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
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
        <translation>Bandeja de archivos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>Quitar todos los archivos de la bandeja</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>Suelta para añadir</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>La bandeja está vacía</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>Suelta archivos sobre el notch para tenerlos a mano</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Se quedan aquí hasta que salgas de Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>Aleatorio activado</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>Aleatorio desactivado</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Repetir una</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>Repetir activado</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Repetir todo</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>Repetir desactivado</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>Retroceder 15 segundos</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>Avanzar 15 segundos</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Hide lyrics</source>
        <translation>Ocultar letra</translation>
    </message>
    <message>
        <source>Show lyrics</source>
        <translation>Mostrar letra</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>No suena nada</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>Reproduce algo en un reproductor de música
y aparecerá aquí.</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>Reproduciendo, %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Reproduciendo, %1, %2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>Una</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>Escaneo facial</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>No se encontró ninguna cámara. Abre la tapa o conecta una cámara.</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>Ha tardado demasiado. Inténtalo de nuevo con luz uniforme, a un brazo de distancia de la pantalla.</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>La configuración se detuvo porque la pantalla se bloqueó.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo salió mal. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>Tu cuenta no puede abrir la cámara (normalmente necesita estar en el grupo video).</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Configurar el desbloqueo facial</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>Tu contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>Para configurar una cara se pide la contraseña con la que inicias sesión. El sistema la comprueba; Lumrik no la guarda.</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Cámara: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>El desbloqueo facial está listo</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>Así se inicia en la pantalla de bloqueo.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Tu cara</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>Permitir el desbloqueo facial</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Omitir el desbloqueo facial</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>Al omitirlo, el desbloqueo facial se desactiva. Tu cara sigue guardada, así que puedes terminar más tarde activándolo en Ajustes › Pantalla de bloqueo.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>Comprobando lo que necesita el desbloqueo facial…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>Configura primero tu cara.</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>Todo lo que necesita el desbloqueo facial está listo.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>Desbloquea con tu cara</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>Vuelve a tu ordenador, míralo y parpadea una vez.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Se queda en este ordenador</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>Tu plantilla facial se guarda en tu depósito de claves de inicio de sesión. No se sube nada.</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>Cámara durante unos segundos</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>Solo cuando vuelves a la pantalla de bloqueo. Una cámara normal no tiene sensor de profundidad, así que es una comodidad, no un lector de huellas.</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Configurar el desbloqueo facial</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>Lumrik no tiene acceso a la cámara.</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>Primero, tu contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>Lumrik comprueba que esta cuenta es tuya antes de guardar tu cara. La contraseña no se guarda.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>Mira a la cámara</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>Mueve la cabeza despacio en un pequeño círculo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Iniciando la cámara…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1&#xa0;% completado</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>Tu cara está guardada.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Ya casi está</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>El desbloqueo facial aún necesita un permiso antes de poder iniciarse.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>El desbloqueo facial está activado</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>En la pantalla de bloqueo, mira a tu ordenador y parpadea una vez. Puedes cambiarlo cuando quieras en Ajustes › Pantalla de bloqueo.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>En la pantalla de bloqueo, pulsa Ctrl dos veces seguidas, sin otras teclas.</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>También se inicia solo</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>Cuando vuelves a tu ordenador, te busca por sí solo.</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>Luego parpadea una vez</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>Cuando se reconoce tu cara, un parpadeo desbloquea tu sesión.</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Pulsa Ctrl dos veces</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Lumrik ya vive en tu notch. Así llegas a él.</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>Pasa el puntero sobre el notch para abrirlo. Apártalo para cerrarlo.</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>Pulsa %1 en cualquier lugar para abrirlo o cerrarlo.</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>El icono de bandeja vuelve a abrir los ajustes, las alertas y este recorrido.</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>Haz clic en la campana de una moneda o acción para crear una alerta de precio.</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>Sin activar: %1. Actívalos cuando quieras en Ajustes › Privacidad.</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Recorrido por Lumrik</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>Muestra el paso anterior.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>Termina el recorrido y abre Ajustes.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>Omitir recorrido</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>Termina el recorrido. Esc hace lo mismo.</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>Termina el recorrido.</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>Muestra el paso siguiente.</translation>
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
        <translation>Se desconectó el cargador, así que tu ordenador puede volver a suspenderse</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>La batería está por debajo del %1&#xa0;%, así que tu ordenador puede volver a suspenderse</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Tu ordenador puede volver a suspenderse</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>Mantener activo ha terminado</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>1 hora más</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>Mantener activo no se inició</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>La batería está por debajo del %1&#xa0;%. Conecta el cargador o cámbialo en Ajustes › Extras</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>Tu ordenador no lo ha permitido ahora. Vuelve a intentarlo en un momento</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Tu ordenador se mantiene activo</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>Hasta que lo desactives</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>Mantener activo está desactivado</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>Aquí no funciona logind ni un gestor de sesión que impida la suspensión. Inicia una sesión de escritorio completa</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>El sistema no permitió a tu cuenta impedir la suspensión. Pregunta a tu administrador</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>Mientras está activado, tu ordenador no se suspende por sí solo. Cerrar la tapa puede suspenderlo igualmente. También en el menú de la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>Hoy, o mañana si esa hora ya ha pasado</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>Mantener la pantalla encendida</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>Si está desactivado, la pantalla puede atenuarse y apagarse mientras el ordenador sigue activo</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Nivel de batería</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>Detener con batería baja</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>Termina con batería por debajo de este nivel</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>Detener al desconectar</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>Termina cuando se desconecta el cargador</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Mostrar en el notch</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>Una taza y el tiempo restante en el notch cerrado mientras está activado</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>Activa o desactiva Mantener activo desde cualquier lugar</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>Evita que tu ordenador se suspenda por sí solo</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Activado hasta que lo desactives</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>Activado · quedan %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>lumrik::LockScreenSettingsContent</name>
    <message>
        <source>Your desktop’s lock screen shows nothing of other programs, so these stay off.</source>
        <translation>La pantalla de bloqueo de tu escritorio no muestra nada de otros programas, así que estas opciones siguen desactivadas.</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>Mostrar en la pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>No disponible: no se puede mostrar nada sobre la pantalla de bloqueo de este escritorio</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>Controles de música en la pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>La pantalla de bloqueo de tu escritorio muestra los controles propios del reproductor</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Desbloqueo facial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>Configurar para esta cámara…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>Volver a configurar</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>Iniciar automáticamente al volver</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>Mover el puntero, pulsar una tecla o activar la pantalla inicia un escaneo rápido</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Tu cara</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectada)</translation>
    </message>
</context>
<context>
    <name>lumrik::MarketsPageView</name>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
</context>
<context>
    <name>lumrik::MediaKeyNotificationView</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicLyricsView</name>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Loading lyrics</source>
        <translation>Cargando letra</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Sin letra</translation>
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
        <translation>Si está activado, la reproducción del navegador solo aparece para servicios de música (%1 y más). Las apps de música no se ven afectadas.</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Funciona con Spotify, otras apps de música y sitios de música en tu navegador, detectados automáticamente. No hace falta elegir ninguna app.</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>Módulo de música</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>Mostrar el reproductor de música en tu notch</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>Mostrar botón de letra</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>Letras sincronizadas, descargadas solo cuando se muestran</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>Mostrar botón de dispositivo de salida</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>Elegir desde la página de música dónde suena el audio</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>Detectar la reproducción automáticamente</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>Cambiar a Música cuando se detecte una reproducción</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>Reproducción en el navegador</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>Solo sitios de música</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>Ignorar vídeos y otros sitios en tu navegador</translation>
    </message>
</context>
<context>
    <name>lumrik::MusicVolumeButton</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, silenciado</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>El volumen de esta salida no se puede cambiar desde este ordenador</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>No disponible para esta salida</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>Reactiva el sonido</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>Silencia el sonido</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>Oculto: Lumrik solo aparece en la pantalla integrada</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>Pantalla integrada con notch de cámara</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>Pantalla integrada</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>Pantalla externa</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>La isla flota justo debajo del centro del borde superior. Ajusta el tamaño y la posición de cada estilo en Tamaño y posición, arriba. Las pantallas que no hayas ajustado muestran el notch en una pantalla con notch de cámara o, si no hay ninguna, en la principal.</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>Estilo en %1</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>Solo en la pantalla integrada</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>Las demás pantallas no muestran nada mientras la integrada esté encendida. Con la tapa cerrada, se aplican las opciones de arriba</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>Al %1 con batería</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>Actividades en vivo</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>Lo que muestra el notch cerrado mientras ocurre. Un interruptor desactivado detiene por completo esa comprobación.</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>Temporizadores de Relojes</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Desactivado hasta que Lumrik tenga acceso de lectura</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>Lumrik no puede leer tus temporizadores de Relojes</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>Tu ordenador debe permitir el acceso de lectura a la carpeta de temporizadores de Relojes. Ábrela, da a Lumrik acceso de lectura y vuelve.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>Volumen y brillo</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>Muestra el nivel mientras lo cambias</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>Muestra el nivel de batería al conectar el cargador</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>Alertas de batería</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>Se muestran como notificación bajo el notch, con tu sonido de notificación.</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Cargador desconectado</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>Cuando tu ordenador empieza a funcionar con batería</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>Cuando la batería está llena con el cargador conectado</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>Cuenta atrás de los temporizadores escritos en %1</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>Lumrik solo lee los temporizadores de esa carpeta.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>Descartar notificación</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>Todos los módulos están desactivados</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>Activa un módulo en Ajustes.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>No se pudieron leer los archivos soltados</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationBannerSettingsGroup</name>
    <message>
        <source>Banners</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price Alerts and Calendar.</source>
        <translation>Aparecen en el notch o debajo cuando ocurren. Las alertas de precio y los recordatorios de reuniones se ajustan en Alertas de precio y Calendario.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>Sonido de notificación</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>Suena cuando aparece una notificación</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Notificación de prueba</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>Muestra un aviso de ejemplo bajo el notch, con su sonido</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>Las alertas de precio y los recordatorios de reuniones aparecen bajo el notch. El sonido sigue el volumen de sonidos de eventos de tu escritorio. Se queda en silencio si esos sonidos están desactivados.</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>Las alertas de precio y los recordatorios de reuniones aparecen bajo el notch. El sonido sigue el volumen de sonidos de eventos de tu escritorio. Los sonidos de eventos están desactivados en los ajustes de sonido de tu escritorio, así que se queda en silencio.</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Esta es una notificación de Lumrik</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>Así se ven las alertas de precio y los recordatorios de reuniones</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Omitir el desbloqueo facial</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Empezar a usar Lumrik</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>Omitir el recorrido</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>Cerrar el recorrido</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Te damos la bienvenida a Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>Hazlo tuyo</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>Elige lo que vive en tu notch. Puedes cambiar todo esto más tarde en Ajustes.</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>Monedas que sigues</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icono de bandeja</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertBellButton</name>
    <message>
        <source>Set a price alert</source>
        <translation>Crear una alerta de precio</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>Alertas de precio, %1 activas</translation>
    </message>
</context>
<context>
    <name>lumrik::PriceAlertComposer</name>
    <message>
        <source>%1 alert</source>
        <translation>Alerta de %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>ahora %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>Avisar una vez y dejar la alerta como disparada</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>Avisar cada vez que el precio cruce el objetivo, como mucho una vez por hora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Precio objetivo</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>Crear alerta</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>Las notificaciones están desactivadas, así que las alertas solo aparecen bajo el notch.</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>Reactivar alerta</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Borrar alerta</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se repite</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>Auriculares y Bluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>Para mostrar tus auriculares y altavoces, con su batería, cuando se conectan.</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>Avisos de descarga</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>Para avisar cuando termina una descarga. Solo se leen el nombre, el tamaño y la vista previa de los archivos nuevos.</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>Esperando una respuesta</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privado por diseño</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>Los precios, la música y tu notch funcionan sin ningún permiso.</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>Solo se pide cuando hace falta</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>Si activas el desbloqueo facial, el selector de ventanas o una alerta de precio, Lumrik te explica primero por qué necesita un permiso.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Se queda en este ordenador</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>Tus archivos, tu música, tu calendario y tu cámara se quedan en este ordenador. Los precios son datos públicos de mercado, obtenidos sin cuenta.</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>Algunos permisos</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>Los precios, la música y tu notch no necesitan ninguno. Estas funciones están activadas y necesitan tu aprobación para funcionar.</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>Tus archivos, tu música, tu calendario y tu cámara se quedan en este ordenador</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Compartir recuentos de uso anónimos</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>Unos pocos recuentos, como qué páginas de estas se vieron, ayudan a mejorar Lumrik. No incluyen nada de lo que lees, reproduces o escribes.</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>Ajustes › Privacidad muestra todos los permisos y dónde cambiarlos.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>Desactivado por ahora</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a permission&apos;s button as a screen reader reads it: its text, the permission</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skip a permission here and it stays off until you turn it on in Settings › Privacy, which shows every permission.</source>
        <translation>Si omites un permiso aquí, seguirá desactivado hasta que lo actives en Ajustes › Privacidad, donde aparecen todos los permisos.</translation>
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
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The spoken position of the playback bar: elapsed time of the track&apos;s length, both spelled out.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllService</name>
    <message>
        <source>Locking the screen…</source>
        <translation>Bloqueando la pantalla…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>Suspendiendo…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>Cerrando %n app y suspendiendo…</numerusform>
            <numerusform>Cerrando %n apps y suspendiendo…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>Cerrando %n app y bloqueando…</numerusform>
            <numerusform>Cerrando %n apps y bloqueando…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>Cerrando %n app…</numerusform>
            <numerusform>Cerrando %n apps…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>En %n s. Pulsa %1 para hacerlo ya</numerusform>
            <numerusform>En %n s. Pulsa %1 para hacerlo ya</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>Quedan %1 de %2…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>una app</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Esperando a %1</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>Esperando a %1 y %n más</numerusform>
            <numerusform>Esperando a %1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>Puede que esté pidiendo guardar. No se fuerza el cierre de nada</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>Suspender igualmente</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>Bloquear igualmente</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>No hay apps que cerrar</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>El gestor de archivos, Lumrik y las apps que mantienes abiertas se quedan</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>%n app cerrada</numerusform>
            <numerusform>%n apps cerradas</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>El ordenador no se ha suspendido</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>El sistema rechazó la suspensión. Usa la opción Suspender de tu escritorio</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>Cerrar todo y suspender</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>Se pide a las apps que se cierren como con su botón de cerrar: si una pide guardar, el ordenador sigue activo hasta que respondas, y nunca se fuerza el cierre de nada. Cierra el aviso para seguir activo. El gestor de archivos y Lumrik siempre siguen abiertos.</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>Cierra todas las apps abiertas con un atajo y después suspende el ordenador</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>Cuando todas las apps se han cerrado, el ordenador se suspende</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>La pantalla se apaga y se bloquea, mientras las descargas y la música continúan</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>Solo cerrar las apps</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>Púlsalo otra vez durante la cuenta atrás para no esperar</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Después de cerrar</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>No hay otra app abierta</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>Añade una app abierta</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Mantener abiertas</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>Las apps de esta lista siguen abiertas</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>Cerrar también %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>Colores recientes</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>Par reciente: %1 a %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>Comunicados</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>Actualización recomendada</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>Esta versión de Lumrik está desactualizada. Al actualizar obtienes las últimas correcciones.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsPermissionPrePrompt</name>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Ajustes de Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>Comparte tu notch</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>Una imagen de tu notch para X o para donde quieras.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>Mostrar la canción que suena ahora</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>Publicar en X</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>La tarjeta muestra la canción que suena ahora. Todo lo demás son precios públicos de mercado o ejemplos.</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>La tarjeta solo muestra precios públicos de mercado y ejemplos: Calendario y Música muestran un día y una canción inventados.</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>Guardar la tarjeta</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>Vista previa de la tarjeta: el notch en su página %1</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>Vista previa de la tarjeta: el notch en su página %1, con %2</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>Imagen copiada: pégala en tu publicación (Ctrl+V).</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>Imagen copiada.</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>Imagen guardada.</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>No se pudo crear la imagen. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>No copiado. Vuelve a copiar.</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>Comparte tu notch</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>El gráfico está sin conexión</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Gráfico de precio</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>Tus acciones</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>Buscar acciones</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>Añade por nombre o símbolo, como Apple o 0700.HK</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>Acciones en el notch cerrado</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>Las acciones se suman a la rotación de monedas del notch cerrado.</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>Precios de acciones en el notch cerrado</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>Una acción y su variación en el notch cerrado</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>Datos bursátiles</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>Los precios vienen de Yahoo Finance, consultados desde este ordenador, con el servicio de precios de Lumrik como respaldo; solo se actualizan mientras el mercado de la acción está abierto. La mayoría de los mercados fuera de EE. UU. van unos 15 minutos por detrás. Los últimos precios se guardan en este ordenador, así que se muestran sin conexión.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>Con qué frecuencia actualizar los mercados abiertos y comprobar las alertas de acciones</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>Alertas de acciones</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>Crea una alerta con la campana en la página de una acción. Las alertas siguen el interruptor Alertas de precio de la página Alertas de precio.</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>Aún no hay acciones</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>Busca abajo para añadir una.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>Bajar %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>Tu lista está llena</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>Quita una acción para añadir otra.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>La búsqueda no está disponible ahora</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Siguiendo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>No hay alertas de acciones</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>Recibe un aviso cuando una acción cruce un precio</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>Alerta en</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Borrar alerta</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Stock refresh interval</source>
        <translation>Intervalo de actualización de acciones</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>Intervalo del gráfico</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Abre el archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir a</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>Quitar de la bandeja</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>Vaciar la bandeja</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>Tardó demasiado</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Demasiado grande</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>No convertido: el documento tiene más de %1 páginas.</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>Conversión detenida: tardó más de una hora.</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>Conversión detenida: el resultado ocuparía demasiado espacio en disco.</translation>
    </message>
    <message>
        <source>%1+ pages</source>
        <translation>%1+ páginas</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>Quitar de la lista de seguimiento</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>Ya está en tu lista de seguimiento</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>Añadir a la lista de seguimiento</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, en la lista de seguimiento</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>Aún no hay monedas. Añade una abajo para verla en tu notch.</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>LISTA DE SEGUIMIENTO</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>Lista de seguimiento</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>Añadir moneda</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>Arrastra las monedas para reordenarlas. La búsqueda encuentra monedas en grandes mercados y tokens en mercados descentralizados.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 de %2 monedas</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>La lista de seguimiento está llena</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Añadir moneda por nombre o símbolo</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populares</translation>
    </message>
</context>
<context>
    <name>lumrik::WelcomePage</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Te damos la bienvenida a Lumrik</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>Tu notch por fin tiene una función: criptos, acciones y tu música, con solo pasar el puntero.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>Precios y un gráfico de 1 día de las monedas y acciones que sigues.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>Carátula y controles de lo que esté sonando.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>Divisas y tus monedas, convertidas con solo pasar el puntero.</translation>
    </message>
</context>
</TS>
