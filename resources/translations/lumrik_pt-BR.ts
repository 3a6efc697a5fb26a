<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutSettings</name>
    <message>
        <source>Lumrik</source>
        <translation>Lumrik</translation>
    </message>
    <message>
        <source>Puts the top of your screen to work: crypto and stock prices, a converter, your music, your clipboard, a calendar and a Files Tray.</source>
        <translation>Coloca o topo da sua tela para trabalhar: cotações de cripto e ações, um conversor, sua música, sua área de transferência, um calendário e uma bandeja de arquivos.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Tours</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Welcome tour</source>
        <translation>Tour de boas-vindas</translation>
    </message>
    <message>
        <source>Replay the introduction and permission steps.</source>
        <translation>Mostra de novo a introdução e as etapas de permissão.</translation>
    </message>
    <message>
        <source>Replay tour</source>
        <translation>Repetir tour</translation>
    </message>
    <message>
        <source>Notch tour</source>
        <translation>Tour do notch</translation>
    </message>
    <message>
        <source>Replay the guided tour of the notch.</source>
        <translation>Mostra de novo o tour guiado do notch.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartilhar…</translation>
    </message>
    <message>
        <source>Share your notch</source>
        <translation>Compartilhe seu notch</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>A picture of your notch to post, showing sample prices and none of your own data.</source>
        <translation>Uma imagem do seu notch para publicar, com preços de exemplo e nenhum dado seu.</translation>
    </message>
</context>
<context>
    <name>AccessoryActivity</name>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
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
        <translation>Nada corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>A busca não está disponível agora. Tente de novo em instantes.</translation>
    </message>
</context>
<context>
    <name>AddStockSheet</name>
    <message>
        <source>Your list is full. Remove a stock to add another.</source>
        <translation>Sua lista está cheia. Remova uma ação para adicionar outra.</translation>
    </message>
    <message>
        <source>Stocks, ETFs and indexes from markets worldwide.</source>
        <translation>Ações, ETFs e índices de bolsas do mundo todo.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No stocks match “%1”.</source>
        <translation>Nenhuma ação corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>A busca não está disponível agora. Tente de novo em instantes.</translation>
    </message>
</context>
<context>
    <name>AlertBanner</name>
    <message>
        <source>Now %1</source>
        <translation>Agora %1</translation>
    </message>
    <message>
        <source>Now %1.</source>
        <translation>Agora %1.</translation>
    </message>
</context>
<context>
    <name>AlertListStatus</name>
    <message>
        <source>Again after a rise above %1</source>
        <translation>De novo após subir acima de %1</translation>
    </message>
    <message>
        <source>Again after a dip below %1</source>
        <translation>De novo após cair abaixo de %1</translation>
    </message>
    <message>
        <source>Waiting: prices are shown in %1, this alert is in %2</source>
        <translation>Aguardando: as cotações aparecem em %1, este alerta está em %2</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Approximate rate · now about %1. Fires once live exchange rates load.</source>
        <translation>Taxa aproximada · agora cerca de %1. Dispara quando as taxas de câmbio ao vivo carregarem.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Active · now %1</source>
        <translation>Ativo · agora %1</translation>
    </message>
    <message>
        <source>%1 is already below that price.</source>
        <translation>%1 já está abaixo desse preço.</translation>
    </message>
    <message>
        <source>%1 is already above that price.</source>
        <translation>%1 já está acima desse preço.</translation>
    </message>
    <message numerus="yes">
        <source>You can keep up to %n alert(s).</source>
        <translation>
            <numerusform>Você pode manter até %n alerta.</numerusform>
            <numerusform>Você pode manter até %n alertas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The alert could not be saved.</source>
        <translation>Não foi possível salvar o alerta.</translation>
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
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Reinicie o Lumrik para usar %1.</translation>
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
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Conceder acesso</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Acesso ao navegador</translation>
    </message>
</context>
<context>
    <name>BatteryAlert</name>
    <message>
        <source>Charger disconnected</source>
        <translation>Carregador desconectado</translation>
    </message>
    <message>
        <source>On battery, %1%</source>
        <translation>Na bateria, %1%</translation>
    </message>
    <message>
        <source>Battery very low</source>
        <translation>Bateria muito fraca</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>%1% left. Connect your charger soon</source>
        <translation>%1% restantes. Conecte o carregador logo</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>You can unplug your charger</source>
        <translation>Você já pode desconectar o carregador</translation>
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
        <translation>Estojo aberto</translation>
    </message>
</context>
<context>
    <name>BluetoothAccessoryBattery</name>
    <message>
        <source>Left</source>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Left and right</source>
        <translation>Esquerdo e direito</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Estojo</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>O Lumrik pode ver qual aba está tocando no %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Permita que o Lumrik veja qual aba está tocando no %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Bloqueado para %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Abra o Chrome, Chromium ou Brave para ver o status</translation>
    </message>
</context>
<context>
    <name>CalendarAgendaPage</name>
    <message>
        <source>No more events today</source>
        <translation>Nenhum outro evento hoje</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Nenhum evento</translation>
    </message>
    <message>
        <source>No timed events</source>
        <translation>Nenhum evento com horário</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Showing next up</source>
        <translation>Mostrando o próximo</translation>
    </message>
    <message>
        <source>Showing %1, %2</source>
        <translation>Mostrando %1, %2</translation>
    </message>
    <message>
        <source>Event added</source>
        <translation>Evento adicionado</translation>
    </message>
    <message>
        <source>Choose a calendar folder Lumrik can write to in Settings, then try again.</source>
        <translation>Escolha nas configurações uma pasta de calendário em que o Lumrik possa gravar e tente de novo.</translation>
    </message>
    <message>
        <source>Calendar files can’t be read in this build.</source>
        <translation>Esta versão não consegue ler arquivos de calendário.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Não foi possível adicionar o evento.</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 mais</translation>
    </message>
    <message>
        <source>%1 all-day</source>
        <translation>%1 de dia inteiro</translation>
    </message>
    <message>
        <source>Click to add an event</source>
        <translation>Clique para adicionar um evento</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>New event at %1</source>
        <translation>Novo evento às %1</translation>
    </message>
    <message>
        <source>Join %1 meeting</source>
        <translation>Entrar na reunião do %1</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>has events</source>
        <translation>com eventos</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir para hoje</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Próxima semana</translation>
    </message>
    <message>
        <source>Back to Next Up</source>
        <translation>Voltar ao próximo</translation>
    </message>
    <message>
        <source>Open in Calendar</source>
        <translation>Abrir no Calendário</translation>
    </message>
    <message>
        <source>Shows the next event again</source>
        <translation>Mostra o próximo evento de novo</translation>
    </message>
    <message>
        <source>Shows details</source>
        <translation>Mostra os detalhes</translation>
    </message>
    <message>
        <source>All day: %1</source>
        <translation>Dia inteiro: %1</translation>
    </message>
</context>
<context>
    <name>CalendarEventItem</name>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>em %1 min</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>em %1 h</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>em %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>CalendarListLayout</name>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingLink</name>
    <message>
        <source>Didn’t open: xdg-open is missing. Install xdg-utils</source>
        <translation>Não abriu: falta o xdg-open. Instale o xdg-utils</translation>
    </message>
    <message>
        <source>Didn’t open: choose a default web browser in your desktop’s settings</source>
        <translation>Não abriu: escolha um navegador padrão nas configurações da sua área de trabalho</translation>
    </message>
    <message>
        <source>Didn’t open: the meeting app didn’t start. Check that it is installed</source>
        <translation>Não abriu: o app de reuniões não iniciou. Verifique se ele está instalado</translation>
    </message>
</context>
<context>
    <name>CalendarMeetingReminder</name>
    <message>
        <source>Starting now</source>
        <translation>Começando agora</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>The meeting didn’t open</source>
        <translation>A reunião não abriu</translation>
    </message>
</context>
<context>
    <name>CalendarNewEvent</name>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
</context>
<context>
    <name>CalendarNewEventComposer</name>
    <message>
        <source>Event title</source>
        <translation>Título do evento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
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
        <translation>15 minutos depois</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Adiciona o evento ao seu calendário padrão</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
</context>
<context>
    <name>CalendarNotchView</name>
    <message>
        <source>Calendar folders can’t be read</source>
        <translation>Não é possível ler as pastas de calendário</translation>
    </message>
    <message>
        <source>Calendar isn’t available</source>
        <translation>O calendário não está disponível</translation>
    </message>
    <message>
        <source>See your day in the notch</source>
        <translation>Veja seu dia no notch</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read. Choose them again in Settings › Calendar.</source>
        <translation>Nenhuma das pastas escolhidas pode ser lida. Escolha-as de novo em Configurações › Calendário.</translation>
    </message>
    <message>
        <source>Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; events stay on this computer.</source>
        <translation>Sua próxima reunião com um botão Entrar, num relance. Escolha as pastas com as quais seus calendários sincronizam; os eventos ficam neste computador.</translation>
    </message>
    <message>
        <source>Choose Calendar Folders</source>
        <translation>Escolher pastas de calendário</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
</context>
<context>
    <name>CalendarRange</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Today and tomorrow</source>
        <translation>Hoje e amanhã</translation>
    </message>
</context>
<context>
    <name>CalendarService</name>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Choose the folders your calendars sync to, to show your events in the notch</source>
        <translation>Escolha as pastas com as quais seus calendários sincronizam para ver seus eventos no notch</translation>
    </message>
    <message>
        <source>None of the chosen folders can be read</source>
        <translation>Nenhuma das pastas escolhidas pode ser lida</translation>
    </message>
    <message>
        <source>New Events and Invitations</source>
        <translation>Novos eventos e convites</translation>
    </message>
    <message>
        <source>Invitations that one of your addresses declined are hidden.</source>
        <translation>Convites recusados por um dos seus endereços ficam ocultos.</translation>
    </message>
    <message>
        <source>Add new events to</source>
        <translation>Adicionar novos eventos a</translation>
    </message>
    <message>
        <source>The calendar the notch&apos;s composer writes into</source>
        <translation>O calendário em que o editor do notch grava</translation>
    </message>
    <message>
        <source>Your addresses</source>
        <translation>Seus endereços</translation>
    </message>
    <message>
        <source>you@example.com, …</source>
        <translation>voce@example.com, …</translation>
    </message>
    <message>
        <source>Mail addresses that invitations are sent to, separated by commas</source>
        <translation>Endereços de e-mail que recebem convites, separados por vírgulas</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Events come from every chosen folder. Declined invitations are hidden.</source>
        <translation>Os eventos vêm de todas as pastas escolhidas. Convites recusados ficam ocultos.</translation>
    </message>
    <message>
        <source>Show events for</source>
        <translation>Mostrar eventos de</translation>
    </message>
    <message>
        <source>Tomorrow’s events appear under today’s</source>
        <translation>Os eventos de amanhã aparecem abaixo dos de hoje</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
    <message>
        <source>Zoom, Microsoft Teams and Webex open in their apps when installed, otherwise in your browser. Google Meet always opens in the browser.</source>
        <translation>Zoom, Microsoft Teams e Webex abrem nos seus apps quando instalados; caso contrário, no navegador. O Google Meet sempre abre no navegador.</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Lembretes de reunião</translation>
    </message>
    <message>
        <source>A banner under the notch 5 minutes before a video call, and as it starts, with a Join button</source>
        <translation>Um banner abaixo do notch 5 minutos antes de uma videochamada e quando ela começa, com um botão Entrar</translation>
    </message>
    <message>
        <source>Open meetings in their apps</source>
        <translation>Abrir reuniões nos seus apps</translation>
    </message>
    <message>
        <source>Join opens the meeting app instead of the browser</source>
        <translation>Entrar abre o app da reunião em vez do navegador</translation>
    </message>
    <message>
        <source>Getting the most out of it</source>
        <translation>Aproveitando ao máximo</translation>
    </message>
    <message>
        <source>Lumrik reads calendar folders on this computer, so any account synced into one shows up: Google, Microsoft Exchange and Outlook.com, iCloud, Yahoo, Nextcloud and other CalDAV servers, and subscribed calendars. Set up vdirsyncer (or another CalDAV sync tool) to sync an account into a folder, then add that folder above.</source>
        <translation>O Lumrik lê pastas de calendário neste computador, então qualquer conta sincronizada com uma delas aparece: Google, Microsoft Exchange e Outlook.com, iCloud, Yahoo, Nextcloud e outros servidores CalDAV, e calendários assinados. Configure o vdirsyncer (ou outra ferramenta de sincronização CalDAV) para sincronizar uma conta com uma pasta e adicione essa pasta acima.</translation>
    </message>
    <message>
        <source>Connect your accounts</source>
        <translation>Conecte suas contas</translation>
    </message>
    <message>
        <source>Sync Google, Outlook or other accounts into a calendar folder</source>
        <translation>Sincronize Google, Outlook ou outras contas com uma pasta de calendário</translation>
    </message>
    <message>
        <source>Supported meeting links</source>
        <translation>Links de reunião compatíveis</translation>
    </message>
    <message>
        <source>Zoom, Google Meet, Microsoft Teams, Webex and FaceTime, found in an event’s link, location or notes</source>
        <translation>Zoom, Google Meet, Microsoft Teams, Webex e FaceTime, encontrados no link, local ou notas de um evento</translation>
    </message>
    <message>
        <source>Choose a Calendar Folder</source>
        <translation>Escolha uma pasta de calendário</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files in these folders (the vdir layout that vdirsyncer and khal use) to show your events in the notch. They are never sent anywhere.</source>
        <translation>O Lumrik lê os arquivos .ics dessas pastas (a estrutura vdir usada por vdirsyncer e khal) para mostrar seus eventos no notch. Eles nunca são enviados a lugar nenhum.</translation>
    </message>
    <message>
        <source>Calendar folders</source>
        <translation>Pastas de calendário</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Found on this computer: %1</source>
        <translation>Encontrado neste computador: %1</translation>
    </message>
    <message>
        <source>First writable calendar</source>
        <translation>Primeiro calendário gravável</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n folder(s)</source>
        <translation>
            <numerusform>Lendo %n pasta</numerusform>
            <numerusform>Lendo %n pastas</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
</context>
<context>
    <name>ClipboardAction</name>
    <message>
        <source>Add to Calendar</source>
        <translation>Adicionar ao calendário</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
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
        <translation>Organizar</translation>
    </message>
</context>
<context>
    <name>ClipboardEventDraft</name>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>%1, all day</source>
        <translation>%1, dia inteiro</translation>
    </message>
</context>
<context>
    <name>ClipboardHistory</name>
    <message>
        <source>Not copied</source>
        <translation>Não copiado</translation>
    </message>
    <message>
        <source>The desktop did not let Lumrik take the clipboard. Try the copy again.</source>
        <translation>A área de trabalho não deixou o Lumrik usar a área de transferência. Copie de novo.</translation>
    </message>
</context>
<context>
    <name>ClipboardItem</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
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
        <translation>Imagem %1 × %2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>%1 + %2 more</source>
        <translation>%1 + mais %2</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Secure web link</source>
        <translation>Link seguro</translation>
    </message>
    <message>
        <source>Web link</source>
        <translation>Link da web</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>em %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>Long text</source>
        <translation>Texto longo</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln caractere</numerusform>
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
        <translation>Lendo texto…</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Reads the text in this image on this computer and copies it</source>
        <translation>Lê o texto desta imagem neste computador e o copia</translation>
    </message>
</context>
<context>
    <name>ClipboardResultPanel</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Text in Image</source>
        <translation>Texto na imagem</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Added to Calendar</source>
        <translation>Adicionado ao calendário</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
</context>
<context>
    <name>ClipboardSuggestions</name>
    <message>
        <source>This language can’t be translated on this computer.</source>
        <translation>Este idioma não pode ser traduzido neste computador.</translation>
    </message>
    <message>
        <source>Couldn’t translate this text.</source>
        <translation>Não foi possível traduzir este texto.</translation>
    </message>
    <message>
        <source>No text found in this image.</source>
        <translation>Nenhum texto encontrado nesta imagem.</translation>
    </message>
    <message>
        <source>Allow Lumrik to use your calendars, then try again.</source>
        <translation>Permita que o Lumrik use seus calendários e tente de novo.</translation>
    </message>
    <message>
        <source>No calendar folder to add events to.</source>
        <translation>Nenhuma pasta de calendário para adicionar eventos.</translation>
    </message>
    <message>
        <source>Couldn’t add the event.</source>
        <translation>Não foi possível adicionar o evento.</translation>
    </message>
    <message>
        <source>Tidy</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Add “%1” to Calendar?</source>
        <translation>Adicionar “%1” ao calendário?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Translate from %1?</source>
        <translation>Traduzir do %1?</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Tidy this JSON?</source>
        <translation>Organizar este JSON?</translation>
    </message>
    <message>
        <source>Copies it neatly indented</source>
        <translation>Copia com recuo organizado</translation>
    </message>
    <message>
        <source>Clean this link?</source>
        <translation>Limpar este link?</translation>
    </message>
    <message>
        <source>Copies it without tracking</source>
        <translation>Copia sem rastreamento</translation>
    </message>
    <message>
        <source>Couldn’t read this image.</source>
        <translation>Não foi possível ler esta imagem.</translation>
    </message>
</context>
<context>
    <name>ClipboardTranslator</name>
    <message>
        <source>Install the package %1 to translate %2 into %3.</source>
        <translation>Instale o pacote %1 para traduzir do %2 para o %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: the option “%2” needs a value</source>
        <translation>%1: a opção “%2” precisa de um valor</translation>
    </message>
    <message>
        <source>%1: unknown option “%2” (see “%1 --help”)</source>
        <translation>%1: opção desconhecida “%2” (veja “%1 --help”)</translation>
    </message>
    <message>
        <source>%1: “%2” and “%3” cannot be used together</source>
        <translation>%1: “%2” e “%3” não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer (starts Lumrik when it is not running)</source>
        <translation>Abrir ou fechar o notch da tela sob o ponteiro (inicia o Lumrik se ele não estiver em execução)</translation>
    </message>
    <message>
        <source>Show the settings window</source>
        <translation>Mostrar a janela de configurações</translation>
    </message>
    <message>
        <source>Quit the running Lumrik</source>
        <translation>Sair do Lumrik em execução</translation>
    </message>
    <message>
        <source>Also print the launch steps and other detail</source>
        <translation>Mostrar também as etapas de inicialização e outros detalhes</translation>
    </message>
    <message>
        <source>Show this help and exit</source>
        <translation>Mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>Show the version and exit</source>
        <translation>Mostrar a versão e sair</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]</source>
        <translation>Uso: %1 [OPÇÃO]</translation>
    </message>
    <message>
        <source>A notch at the top of every display: prices, music, files and quick tools.</source>
        <translation>Um notch no topo de cada tela: cotações, música, arquivos e ferramentas rápidas.</translation>
    </message>
    <message>
        <source>Started again while it runs, Lumrik hands the request to the running copy and ends.</source>
        <translation>Iniciado de novo enquanto está em execução, o Lumrik passa o pedido à cópia em execução e termina.</translation>
    </message>
    <message>
        <source>Quit All &amp; Sleep, as its shortcut does while the shortcut is on</source>
        <translation>Encerrar tudo e suspender, como o atalho faz, enquanto o atalho estiver ligado</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off, as its shortcut does while the shortcut is on</source>
        <translation>Ligar ou desligar o Manter ativo, como o atalho faz, enquanto o atalho estiver ligado</translation>
    </message>
    <message>
        <source>Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on</source>
        <translation>Escolher uma cor da tela, como o atalho do seletor de cores faz, enquanto o atalho estiver ligado</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (DISPLAY is not set)</source>
        <translation>%1: não é possível iniciar sem uma tela (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>%1: cannot start without a display (the X11 display “%2” cannot be opened)</source>
        <translation>%1: não é possível iniciar sem uma tela (a tela X11 “%2” não pode ser aberta)</translation>
    </message>
    <message>
        <source>%1: Lumrik is not running</source>
        <translation>%1: o Lumrik não está em execução</translation>
    </message>
    <message>
        <source>%1: cannot start without a display</source>
        <translation>%1: não é possível iniciar sem uma tela</translation>
    </message>
    <message>
        <source>%1: there is no session bus to reach a running Lumrik on</source>
        <translation>%1: não há barramento de sessão para alcançar um Lumrik em execução</translation>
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
        <translation>Solte sobre o cartão para guardá-lo</translation>
    </message>
    <message>
        <source>1 file in Files Tray</source>
        <translation>1 arquivo na bandeja de arquivos</translation>
    </message>
    <message numerus="yes">
        <source>%n files in Files Tray</source>
        <translation>
            <numerusform>%n arquivo na bandeja de arquivos</numerusform>
            <numerusform>%n arquivos na bandeja de arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file · release over the card to keep</source>
        <translation>1 arquivo · solte sobre o cartão para guardar</translation>
    </message>
    <message numerus="yes">
        <source>%n files · release over the card to keep</source>
        <translation>
            <numerusform>%n arquivo · solte sobre o cartão para guardar</numerusform>
            <numerusform>%n arquivos · solte sobre o cartão para guardar</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Tray</source>
        <translation>Bandeja de arquivos</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n salvo</numerusform>
            <numerusform>%n salvos</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep for later</source>
        <translation>Guardar para depois</translation>
    </message>
</context>
<context>
    <name>ConverterPage</name>
    <message>
        <source>Loading prices…</source>
        <translation>Carregando cotações…</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Cotação indisponível</translation>
    </message>
    <message>
        <source>Rates unavailable</source>
        <translation>Taxas indisponíveis</translation>
    </message>
</context>
<context>
    <name>ConverterViewModel</name>
    <message>
        <source>US Dollar</source>
        <translation>Dólar americano</translation>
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
        <translation>Iene japonês</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dólar canadense</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franco suíço</translation>
    </message>
    <message>
        <source>Chinese Yuan</source>
        <translation>Yuan chinês</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Won sul-coreano</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brasileiro</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Rupia indiana</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Peso mexicano</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Dólar de Singapura</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Dólar de Hong Kong</translation>
    </message>
    <message>
        <source>Approximate exchange rates</source>
        <translation>Taxas de câmbio aproximadas</translation>
    </message>
    <message>
        <source>Rates of %1</source>
        <translation>Taxas de %1</translation>
    </message>
</context>
<context>
    <name>CrashReporter</name>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>O Lumrik fechou inesperadamente</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Enviar o relatório de falha para ajudar a corrigir o problema?</translation>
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
        <translation>Carregando gráfico</translation>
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
        <translation>O Lumrik vai continuar tentando.</translation>
    </message>
    <message>
        <source>Prices are offline</source>
        <translation>As cotações estão offline</translation>
    </message>
</context>
<context>
    <name>CryptoViewModel</name>
    <message>
        <source>Chart is offline</source>
        <translation>O gráfico está offline</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Lumrik: open or close the notch</source>
        <translation>Lumrik: abrir ou fechar o notch</translation>
    </message>
    <message>
        <source>Open or close the notch of the display under the pointer</source>
        <translation>Abrir ou fechar o notch da tela sob o ponteiro</translation>
    </message>
    <message>
        <source>Quit every open app, then sleep or lock as set</source>
        <translation>Encerrar todos os apps abertos e depois suspender ou bloquear, conforme configurado</translation>
    </message>
    <message>
        <source>Lumrik: Quit All &amp; Sleep</source>
        <translation>Lumrik: encerrar tudo e suspender</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off</source>
        <translation>Ligar ou desligar o Manter ativo</translation>
    </message>
    <message>
        <source>Lumrik: Keep Awake on or off</source>
        <translation>Lumrik: ligar ou desligar o Manter ativo</translation>
    </message>
    <message>
        <source>Pick a color from the screen</source>
        <translation>Escolher uma cor da tela</translation>
    </message>
    <message>
        <source>Lumrik: pick a color</source>
        <translation>Lumrik: escolher uma cor</translation>
    </message>
</context>
<context>
    <name>DownloadBatch</name>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 baixado</translation>
    </message>
    <message numerus="yes">
        <source>%n files downloaded</source>
        <translation>
            <numerusform>%n arquivo baixado</numerusform>
            <numerusform>%n arquivos baixados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadNotifier</name>
    <message>
        <source>Copied · Paste with Ctrl+V</source>
        <translation>Copiado · Cole com Ctrl+V</translation>
    </message>
    <message>
        <source>Add to Tray</source>
        <translation>Adicionar à bandeja</translation>
    </message>
    <message>
        <source>Add All to Tray</source>
        <translation>Adicionar tudo à bandeja</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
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
        <translation>O módulo de análise do rosto está ausente ou danificado (%1)</translation>
    </message>
</context>
<context>
    <name>FaceAnalyzer</name>
    <message>
        <source>The face landmark model is missing or damaged (%1)</source>
        <translation>O modelo de pontos do rosto está ausente ou danificado (%1)</translation>
    </message>
</context>
<context>
    <name>FaceDescriptorNetwork</name>
    <message>
        <source>Face Unlock is not in this build</source>
        <translation>O desbloqueio facial não está nesta versão</translation>
    </message>
    <message>
        <source>The face recognition model is not installed (%1)</source>
        <translation>O modelo de reconhecimento facial não está instalado (%1)</translation>
    </message>
    <message>
        <source>The face recognition model is damaged (%1)</source>
        <translation>O modelo de reconhecimento facial está danificado (%1)</translation>
    </message>
</context>
<context>
    <name>FaceUnlockCameraHint</name>
    <message>
        <source>Set up Face Unlock for this camera</source>
        <translation>Configure o desbloqueio facial para esta câmera</translation>
    </message>
    <message>
        <source>Your face isn’t set up with “%1” yet</source>
        <translation>Seu rosto ainda não está configurado com “%1”</translation>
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
        <translation>Essa não é a senha de login desta conta.</translation>
    </message>
    <message>
        <source>Your password could not be checked. Try again later.</source>
        <translation>Não foi possível verificar sua senha. Tente de novo mais tarde.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockSettingsTexts</name>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group)</source>
        <translation>Sua conta não consegue abrir a câmera (normalmente precisa do grupo video)</translation>
    </message>
    <message>
        <source>Not available in this version of Lumrik</source>
        <translation>Indisponível nesta versão do Lumrik</translation>
    </message>
    <message>
        <source>Set up your face below</source>
        <translation>Configure seu rosto abaixo</translation>
    </message>
    <message>
        <source>Set up your face for “%1”</source>
        <translation>Configure seu rosto para “%1”</translation>
    </message>
    <message>
        <source>Ready to turn on</source>
        <translation>Pronto para ligar</translation>
    </message>
    <message>
        <source>On. Look at the camera when you come back and blink once</source>
        <translation>Ligado. Olhe para a câmera quando voltar e pisque uma vez</translation>
    </message>
    <message>
        <source>On. Turn on Start automatically so it looks when you come back</source>
        <translation>Ligado. Ligue “Iniciar automaticamente” para ele procurar você quando voltar</translation>
    </message>
    <message>
        <source>Looks only when Start automatically is on</source>
        <translation>Só procura você quando “Iniciar automaticamente” está ligado</translation>
    </message>
    <message>
        <source>Look at the camera to unlock</source>
        <translation>Olhe para a câmera para desbloquear</translation>
    </message>
    <message>
        <source>Set up for %1</source>
        <translation>Configurado para %1</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurado</translation>
    </message>
    <message>
        <source>Takes a few seconds: look at the camera and move your head in a circle</source>
        <translation>Leva alguns segundos: olhe para a câmera e mova a cabeça em círculo</translation>
    </message>
    <message>
        <source>Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or video of you, or someone who looks a lot like you, could unlock your session. Your face template is kept in your keyring, where any program you run can read it. No password is kept: setting up a face asks for your login password once, and the system checks it. While the screen is locked the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes per hour, and no frame is ever saved.</source>
        <translation>O desbloqueio facial é uma comodidade, menos segura que a sua senha. Ele usa uma câmera comum: uma foto ou um vídeo seu, ou de alguém muito parecido com você, poderia desbloquear sua sessão. O modelo do seu rosto fica guardado no seu chaveiro, onde qualquer programa que você executa pode lê-lo. Nenhuma senha é guardada: configurar um rosto pede sua senha de login uma vez, e o sistema a verifica. Enquanto a tela está bloqueada, a câmera procura por alguns segundos de cada vez, nunca mais de 20 segundos por bloqueio ou dois minutos por hora, e nenhum quadro é salvo.</translation>
    </message>
    <message>
        <source>On. Double-tap Ctrl at the lock screen</source>
        <translation>Ligado. Pressione Ctrl duas vezes na tela de bloqueio</translation>
    </message>
    <message>
        <source>Double-tap Ctrl at the lock screen to unlock</source>
        <translation>Pressione Ctrl duas vezes na tela de bloqueio para desbloquear</translation>
    </message>
    <message>
        <source>Look at the camera to unlock, or double-tap Ctrl</source>
        <translation>Olhe para a câmera para desbloquear, ou pressione Ctrl duas vezes</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponível: %1</translation>
    </message>
    <message>
        <source>Set up your face again: Face Unlock now tells faces apart another way</source>
        <translation>Configure seu rosto de novo: o desbloqueio facial agora distingue rostos de outro jeito</translation>
    </message>
    <message>
        <source>Made by an older version of Face Unlock: set it up again</source>
        <translation>Feito por uma versão anterior do desbloqueio facial: configure de novo</translation>
    </message>
    <message>
        <source>Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the keyring, or log out and in again</source>
        <translation>Seu rosto está configurado, mas seu chaveiro está bloqueado e o desbloqueio facial não consegue lê-lo. Desbloqueie o chaveiro ou saia da sessão e entre de novo</translation>
    </message>
    <message>
        <source>Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your desktop’s keyring runs</source>
        <translation>O desbloqueio facial não consegue ler seu rosto: nenhum chaveiro responde. Saia da sessão e entre de novo, ou verifique se o chaveiro da sua área de trabalho está em execução</translation>
    </message>
    <message>
        <source>Set up, in your keyring, which is locked</source>
        <translation>Configurado, no seu chaveiro, que está bloqueado</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it only looks when you double-tap Ctrl.</source>
        <translation>Com “Iniciar automaticamente quando você voltar” desativado, ele só olha quando você toca duas vezes em Ctrl.</translation>
    </message>
    <message>
        <source>With “Start automatically when you return” off, it does not look while the screen is locked.</source>
        <translation>Com “Iniciar automaticamente quando você voltar” desativado, ele não olha enquanto a tela está bloqueada.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockTexts</name>
    <message>
        <source>“%1” isn’t connected. Connect it, or choose Automatic under Camera in Settings.</source>
        <translation>“%1” não está conectada. Conecte-a ou escolha Automático em Câmera nas configurações.</translation>
    </message>
    <message>
        <source>“%1” isn’t connected</source>
        <translation>“%1” não está conectada</translation>
    </message>
    <message>
        <source>No camera available</source>
        <translation>Nenhuma câmera disponível</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Iniciando a câmera…</translation>
    </message>
    <message>
        <source>Face Unlock knows your face. Blink once when you come back to the lock screen.</source>
        <translation>O desbloqueio facial já conhece seu rosto. Pisque uma vez quando voltar à tela de bloqueio.</translation>
    </message>
    <message>
        <source>Center your face in the circle.</source>
        <translation>Centralize o rosto no círculo.</translation>
    </message>
    <message>
        <source>Move a little closer.</source>
        <translation>Chegue um pouco mais perto.</translation>
    </message>
    <message>
        <source>Make sure only your face is in view.</source>
        <translation>Verifique se só o seu rosto aparece.</translation>
    </message>
    <message>
        <source>Look straight at the camera.</source>
        <translation>Olhe diretamente para a câmera.</translation>
    </message>
    <message>
        <source>Move your head slowly to complete the circle.</source>
        <translation>Mova a cabeça devagar para completar o círculo.</translation>
    </message>
    <message>
        <source>Keep going. Fill in the rest of the circle.</source>
        <translation>Continue. Preencha o resto do círculo.</translation>
    </message>
    <message>
        <source>Got it.</source>
        <translation>Pronto.</translation>
    </message>
</context>
<context>
    <name>FaceUnlockVault</name>
    <message>
        <source>Setting up your face needs your login password.</source>
        <translation>Para configurar seu rosto, é preciso a sua senha de login.</translation>
    </message>
    <message>
        <source>Could not save to the keyring.</source>
        <translation>Não foi possível salvar no chaveiro.</translation>
    </message>
</context>
<context>
    <name>FeedbackController</name>
    <message numerus="yes">
        <source>You just sent feedback. Try again in %n seconds.</source>
        <translation>
            <numerusform>Você acabou de enviar feedback. Tente de novo em %n segundo.</numerusform>
            <numerusform>Você acabou de enviar feedback. Tente de novo em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many messages for now. Your message is kept; try again in a few minutes.</source>
        <translation>Mensagens demais por enquanto. Sua mensagem foi guardada; tente de novo em alguns minutos.</translation>
    </message>
    <message>
        <source>The message couldn’t be accepted. Try shortening it or switching off diagnostics.</source>
        <translation>A mensagem não pôde ser aceita. Tente encurtá-la ou desligar o diagnóstico.</translation>
    </message>
    <message>
        <source>Couldn’t send right now. Your message is kept; try again in a moment.</source>
        <translation>Não foi possível enviar agora. Sua mensagem foi guardada; tente de novo em instantes.</translation>
    </message>
    <message>
        <source>You seem to be offline. Your message is kept; try again when you’re connected.</source>
        <translation>Parece que você está offline. Sua mensagem foi guardada; tente de novo quando estiver conectado.</translation>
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
        <translation>solicitada</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nunca solicitada</translation>
    </message>
    <message>
        <source>%1…%2 (a one-way hash, not the id itself)</source>
        <translation>%1…%2 (um hash unidirecional, não o próprio ID)</translation>
    </message>
    <message>
        <source>Include diagnostics</source>
        <translation>Incluir diagnóstico</translation>
    </message>
    <message>
        <source>Helps us find the problem faster</source>
        <translation>Ajuda a encontrar o problema mais rápido</translation>
    </message>
    <message>
        <source>What’s included</source>
        <translation>O que é incluído</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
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
        <translation>Sempre enviado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Type, text, and your email if you add one</source>
        <translation>Tipo, texto e seu e-mail, se você informar um</translation>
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
        <translation>Modelo do computador</translation>
    </message>
    <message>
        <source>Added by diagnostics</source>
        <translation>Adicionado pelo diagnóstico</translation>
    </message>
    <message>
        <source>Diagnostics (off, not sent)</source>
        <translation>Diagnóstico (desligado, não enviado)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lendo…</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Modules on</source>
        <translation>Módulos ligados</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Lumrik log</source>
        <translation>Log do Lumrik</translation>
    </message>
    <message numerus="yes">
        <source>Last %n line(s)</source>
        <translation>
            <numerusform>Última %n linha</numerusform>
            <numerusform>Últimas %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your clipboard, calendar, music and files are never included.</source>
        <translation>Sua área de transferência, calendário, música e arquivos nunca são incluídos.</translation>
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
        <translation>Ideia</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Feedback type</comment>
        <translation>Outro</translation>
    </message>
</context>
<context>
    <name>FeedbackSentView</name>
    <message>
        <source>Thanks!</source>
        <translation>Obrigado!</translation>
    </message>
    <message>
        <source>Your feedback is on its way.</source>
        <translation>Seu feedback está a caminho.</translation>
    </message>
</context>
<context>
    <name>FeedbackSheet</name>
    <message numerus="yes">
        <source>%n characters left</source>
        <translation>
            <numerusform>%n caractere restante</numerusform>
            <numerusform>%n caracteres restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar feedback</translation>
    </message>
    <message>
        <source>Found a bug or have an idea? We read every message.</source>
        <translation>Encontrou um bug ou tem uma ideia? Lemos todas as mensagens.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email for a reply (optional)</source>
        <translation>E-mail para resposta (opcional)</translation>
    </message>
    <message>
        <source>That doesn’t look like an email address.</source>
        <translation>Isso não parece um endereço de e-mail.</translation>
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
        <translation>Enviar (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>What happened, and what did you expect?</source>
        <translation>O que aconteceu e o que você esperava?</translation>
    </message>
    <message>
        <source>What would make Lumrik better for you?</source>
        <translation>O que deixaria o Lumrik melhor para você?</translation>
    </message>
    <message>
        <source>What’s on your mind?</source>
        <translation>O que você quer nos dizer?</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Always show cryptocurrency prices</source>
        <translation>Sempre mostrar cotações de cripto</translation>
    </message>
    <message>
        <source>Always show the music player</source>
        <translation>Sempre mostrar o player de música</translation>
    </message>
    <message>
        <source>The music module is off, so this works like Auto</source>
        <translation>O módulo de música está desligado, então isto funciona como Automático</translation>
    </message>
    <message>
        <source>Show music when playing. The crypto module is off</source>
        <translation>Mostrar música ao tocar. O módulo de cripto está desligado</translation>
    </message>
    <message>
        <source>Show music when playing. Prices in the closed notch are off in Crypto settings</source>
        <translation>Mostrar música ao tocar. Cotações no notch fechado estão desligadas nas configurações de Cripto</translation>
    </message>
    <message>
        <source>Show music when playing, crypto otherwise</source>
        <translation>Mostrar música ao tocar; caso contrário, cripto</translation>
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
        <translation>Só atividades</translation>
    </message>
    <message>
        <source>Housing only</source>
        <translation>Só a moldura</translation>
    </message>
    <message>
        <source>Nothing in the closed notch until something happens, like charging, headphones, a timer or the volume. Hover over the notch or click it to open it</source>
        <translation>Nada no notch fechado até algo acontecer, como carregamento, fones, um timer ou o volume. Passe o ponteiro sobre o notch ou clique nele para abrir</translation>
    </message>
    <message>
        <source>Nothing in the closed notch. Hover over the notch or click it to open it</source>
        <translation>Nada no notch fechado. Passe o ponteiro sobre o notch ou clique nele para abrir</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>A delay in seconds, e.g. 0.3s</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Black at the top, fading into Liquid Glass toward the bottom of the open notch</source>
        <translation>Preto no topo, passando a Liquid Glass em direção à base do notch aberto</translation>
    </message>
    <message>
        <source>The open notch is black, like the top of the screen</source>
        <translation>O notch aberto é preto, como o topo da tela</translation>
    </message>
    <message>
        <source>The desktop did not accept this combination. Another program may use it.</source>
        <translation>O ambiente de trabalho não aceitou esta combinação. Outro programa pode estar usando-a.</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Closed notch shows</source>
        <translation>O notch fechado mostra</translation>
    </message>
    <message>
        <source>Closed notch width</source>
        <translation>Largura do notch fechado</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Hide in full screen</source>
        <translation>Ocultar em tela cheia</translation>
    </message>
    <message>
        <source>The notch slides away while an app is full screen, such as a video. Move the pointer to the top to bring it back</source>
        <translation>O notch sai do caminho enquanto um app está em tela cheia, como um vídeo. Leve o ponteiro ao topo para trazê-lo de volta</translation>
    </message>
    <message>
        <source>Reset icon arrangement</source>
        <translation>Redefinir disposição dos ícones</translation>
    </message>
    <message>
        <source>Icon arrangement</source>
        <translation>Disposição dos ícones</translation>
    </message>
    <message>
        <source>Press and hold any icon in the open notch, the gear included, to move the icons around</source>
        <translation>Mantenha pressionado qualquer ícone do notch aberto, incluindo a engrenagem, para mover os ícones</translation>
    </message>
    <message>
        <source>Opening &amp; feedback</source>
        <translation>Abertura e resposta</translation>
    </message>
    <message>
        <source>Hover open delay</source>
        <translation>Atraso ao passar o ponteiro</translation>
    </message>
    <message>
        <source>Wait before opening the notch on hover</source>
        <translation>Espera antes de abrir o notch ao passar o ponteiro</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocidade da animação</translation>
    </message>
    <message>
        <source>Speed of the notch opening and closing</source>
        <translation>Velocidade de abertura e fechamento do notch</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Hover open delay and animation speed</source>
        <translation>Atraso ao passar o ponteiro e velocidade da animação</translation>
    </message>
    <message>
        <source>Tray icon &amp; shortcut</source>
        <translation>Ícone da bandeja e atalho</translation>
    </message>
    <message>
        <source>Both are optional. With the tray icon off, the notch’s gear button still opens Settings.</source>
        <translation>Ambos são opcionais. Com o ícone da bandeja desligado, o botão de engrenagem do notch ainda abre as configurações.</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Ícone da bandeja</translation>
    </message>
    <message>
        <source>Open the notch, settings and alerts from the system tray</source>
        <translation>Abra o notch, as configurações e os alertas pela bandeja do sistema</translation>
    </message>
    <message>
        <source>Global shortcut</source>
        <translation>Atalho global</translation>
    </message>
    <message>
        <source>Open or close the notch from anywhere</source>
        <translation>Abra ou feche o notch de qualquer lugar</translation>
    </message>
    <message>
        <source>Press shortcut…</source>
        <translation>Pressione o atalho…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Liquid Glass needs a compositor (such as picom or your desktop&apos;s own): without one the open notch stays black</source>
        <translation>O Liquid Glass precisa de um compositor (como o picom ou o da sua área de trabalho): sem ele, o notch aberto fica preto</translation>
    </message>
    <message>
        <source>Everything in the closed notch at its full width, or as much as fits the Width below</source>
        <translation>Tudo no notch fechado na largura total, ou o que couber na Largura abaixo</translation>
    </message>
    <message>
        <source>Like Full: the top panel is not measured, so only the Width below narrows the closed notch</source>
        <translation>Como Completo: o painel superior não é medido, então só a Largura abaixo estreita o notch fechado</translation>
    </message>
    <message>
        <source>Icons only in the closed notch, at its narrowest</source>
        <translation>Só ícones no notch fechado, o mais estreito possível</translation>
    </message>
    <message>
        <source>sway has no name for this key</source>
        <translation>o sway não tem nome para esta tecla</translation>
    </message>
    <message>
        <source>Lumrik holds it in every window of this X11 session</source>
        <translation>O Lumrik o mantém em todas as janelas desta sessão X11</translation>
    </message>
    <message>
        <source>Asking the desktop to hold it…</source>
        <translation>Pedindo à área de trabalho que o mantenha…</translation>
    </message>
    <message>
        <source>The desktop’s portal did not take it: it works only while an X11 window has the keyboard</source>
        <translation>O portal da área de trabalho não o aceitou: ele só funciona enquanto uma janela X11 tem o teclado</translation>
    </message>
    <message>
        <source>GNOME holds it as one of its custom keyboard shortcuts, in every window</source>
        <translation>O GNOME o mantém como um dos seus atalhos de teclado personalizados, em todas as janelas</translation>
    </message>
    <message>
        <source>GNOME’s keyboard shortcut settings are missing: it works only while an X11 window has the keyboard</source>
        <translation>Faltam as configurações de atalhos de teclado do GNOME: ele só funciona enquanto uma janela X11 tem o teclado</translation>
    </message>
    <message>
        <source>Add to GNOME’s keyboard shortcuts</source>
        <translation>Adicionar aos atalhos de teclado do GNOME</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Desktop shortcut</source>
        <translation>Atalho da área de trabalho</translation>
    </message>
    <message>
        <source>Plasma holds it as one of its global shortcuts, in every window</source>
        <translation>O Plasma o mantém como um dos seus atalhos globais, em todas as janelas</translation>
    </message>
    <message>
        <source>In ~/.config/sway/config</source>
        <translation>Em ~/.config/sway/config</translation>
    </message>
    <message>
        <source>Plasma did not take it: it works only while an X11 window has the keyboard</source>
        <translation>O Plasma não o aceitou: ele só funciona enquanto uma janela X11 tem o teclado</translation>
    </message>
    <message>
        <source>The desktop holds it through its portal, in every window</source>
        <translation>A área de trabalho o mantém pelo seu portal, em todas as janelas</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until it is added to GNOME’s shortcuts</source>
        <translation>Só funciona enquanto uma janela X11 tem o teclado, até ser adicionado aos atalhos do GNOME</translation>
    </message>
    <message>
        <source>sway holds the shortcuts: add this line to its configuration and reload it</source>
        <translation>O sway mantém os atalhos: adicione esta linha à configuração dele e recarregue-a</translation>
    </message>
    <message>
        <source>This desktop holds the shortcuts: make one in its settings that runs this command</source>
        <translation>Esta área de trabalho mantém os atalhos: crie um nas configurações dela que execute este comando</translation>
    </message>
    <message>
        <source>A custom shortcut of the desktop that runs %1; turned off, it is taken out again</source>
        <extracomment>%1 is the command the custom shortcut runs, such as lumrik --toggle-notch.</extracomment>
        <translation>Um atalho personalizado da área de trabalho que executa %1; desativado, ele é removido de novo</translation>
    </message>
    <message>
        <source>sway holds it: the line is in its configuration, for every window</source>
        <translation>O sway o mantém: a linha está na configuração dele, para todas as janelas</translation>
    </message>
    <message>
        <source>Works only while an X11 window has the keyboard, until this line is in sway’s configuration and sway is reloaded</source>
        <translation>Só funciona enquanto uma janela X11 tem o teclado, até esta linha estar na configuração do sway e o sway ser recarregado</translation>
    </message>
</context>
<context>
    <name>GuidedTourController</name>
    <message>
        <source>Part %1 of %2</source>
        <translation>Parte %1 de %2</translation>
    </message>
</context>
<context>
    <name>GuidedTourSamples</name>
    <message>
        <source>Sunlit Morning</source>
        <translation>Manhã ensolarada</translation>
    </message>
    <message>
        <source>Sample Artist</source>
        <translation>Artista de exemplo</translation>
    </message>
    <message>
        <source>Sample Album</source>
        <translation>Álbum de exemplo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revisão de design</translation>
    </message>
    <message>
        <source>1:1 with Alex</source>
        <translation>1:1 com Alex</translation>
    </message>
    <message>
        <source>Room 4</source>
        <translation>Sala 4</translation>
    </message>
    <message>
        <source>Bring the roadmap draft and questions for the offsite.</source>
        <translation>Traga o rascunho do roadmap e as perguntas para o offsite.</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>Team standup</source>
        <translation>Stand-up da equipe</translation>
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
        <translation>12 itens</translation>
    </message>
    <message>
        <source>Let’s move the design review to Thursday and keep the agenda short.</source>
        <translation>Vamos passar a revisão de design para quinta-feira e manter a pauta curta.</translation>
    </message>
</context>
<context>
    <name>GuidedTourStop</name>
    <message>
        <source>Meet Lumrik</source>
        <translation>Conheça o Lumrik</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it, or press %1 from anywhere.</source>
        <translation>Passe o ponteiro sobre o notch ou clique nele para abri-lo, ou pressione %1 de qualquer lugar.</translation>
    </message>
    <message>
        <source>Point at the notch or click it to open it.</source>
        <translation>Passe o ponteiro sobre o notch ou clique nele para abri-lo.</translation>
    </message>
    <message>
        <source>Switch pages</source>
        <translation>Troque de página</translation>
    </message>
    <message>
        <source>Click an icon to switch between markets, music, your calendar and more.</source>
        <translation>Clique em um ícone para alternar entre mercados, música, seu calendário e muito mais.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Alternador de janelas</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch.</source>
        <translation>Pressione %1 para ver todas as janelas e solte %2 para alternar.</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Desbloqueio facial</translation>
    </message>
    <message>
        <source>Look at your camera to unlock, or double-tap Ctrl.</source>
        <translation>Olhe para a câmera para desbloquear, ou pressione Ctrl duas vezes.</translation>
    </message>
    <message>
        <source>Turn on Face Unlock in Settings to unlock your computer with a glance.</source>
        <translation>Ative o desbloqueio facial nas configurações para desbloquear o computador com um olhar.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>Everything else is in Settings.</source>
        <translation>Todo o resto está nas configurações.</translation>
    </message>
</context>
<context>
    <name>Intelligence</name>
    <message>
        <source>Paused in power saver mode</source>
        <translation>Pausado no modo de economia de energia</translation>
    </message>
    <message>
        <source>Paused while the computer is hot</source>
        <translation>Pausado enquanto o computador está quente</translation>
    </message>
    <message>
        <source>Paused while the screen is locked</source>
        <translation>Pausado enquanto a tela está bloqueada</translation>
    </message>
    <message>
        <source>Paused on battery</source>
        <translation>Pausado na bateria</translation>
    </message>
    <message>
        <source>Only when charging</source>
        <translation>Só carregando</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>No on-device model</source>
        <translation>Sem modelo local</translation>
    </message>
    <message>
        <source>The on-device model is ready.</source>
        <translation>O modelo local está pronto.</translation>
    </message>
    <message>
        <source>This system has no on-device language model, so there are no summaries. Add to Calendar, Tidy, Translate and Copy Text from images still work.</source>
        <translation>Este sistema não tem um modelo de linguagem local, então não há resumos. Adicionar ao calendário, Organizar, Traduzir e Copiar texto de imagens continuam funcionando.</translation>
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
        <translation>Inteligência</translation>
    </message>
    <message>
        <source>Suggestions for what you copy, in the clipboard and the notch</source>
        <translation>Sugestões para o que você copia, na área de transferência e no notch</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Clipboard suggestions</source>
        <translation>Sugestões da área de transferência</translation>
    </message>
    <message>
        <source>Add to Calendar for dates, Tidy for JSON and tracked links</source>
        <translation>Adicionar ao calendário para datas, Organizar para JSON e links com rastreamento</translation>
    </message>
    <message>
        <source>Suggest in the notch</source>
        <translation>Sugerir no notch</translation>
    </message>
    <message>
        <source>A short banner for the most useful copy</source>
        <translation>Um banner curto para a cópia mais útil</translation>
    </message>
    <message>
        <source>Copy Text from images</source>
        <translation>Copiar texto de imagens</translation>
    </message>
    <message>
        <source>Reads the text in a copied picture</source>
        <translation>Lê o texto de uma imagem copiada</translation>
    </message>
    <message>
        <source>Summaries</source>
        <translation>Resumos</translation>
    </message>
    <message>
        <source>Summarize long copied text</source>
        <translation>Resumir textos longos copiados</translation>
    </message>
    <message>
        <source>Needs an on-device model</source>
        <translation>Precisa de um modelo local</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Translation pairs come from Apertium packages (apertium-eng-spa and the like).</source>
        <translation>Os pares de idiomas vêm de pacotes do Apertium (apertium-eng-spa e similares).</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Offer to translate foreign text</source>
        <translation>Oferecer tradução de texto estrangeiro</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Idioma do sistema (%1)</translation>
    </message>
    <message>
        <source>When to run</source>
        <translation>Quando executar</translation>
    </message>
    <message>
        <source>Model work pauses while the screen is locked and in power saver mode.</source>
        <translation>O trabalho do modelo pausa com a tela bloqueada e no modo de economia de energia.</translation>
    </message>
    <message>
        <source>Run model work</source>
        <translation>Executar o modelo</translation>
    </message>
    <message>
        <source>%1 isn’t downloaded</source>
        <translation>%1 não foi baixado</translation>
    </message>
    <message>
        <source>No translation languages yet</source>
        <translation>Ainda não há idiomas de tradução</translation>
    </message>
    <message>
        <source>Install the package %1</source>
        <translation>Instale o pacote %1</translation>
    </message>
    <message>
        <source>Install an Apertium language pair</source>
        <translation>Instale um par de idiomas do Apertium</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Clipboard history is off</source>
        <translation>O histórico da área de transferência está desativado</translation>
    </message>
    <message>
        <source>Suggestions appear on items in your clipboard history</source>
        <translation>As sugestões aparecem nos itens do histórico da área de transferência</translation>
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
        <translation>%1 e %2</translation>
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
        <translation>Até um horário</translation>
    </message>
    <message>
        <source>Until turned off</source>
        <translation>Até desligar</translation>
    </message>
    <message>
        <source>For 15 Minutes</source>
        <translation>Por 15 minutos</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Por 1 hora</translation>
    </message>
    <message>
        <source>For 2 Hours</source>
        <translation>Por 2 horas</translation>
    </message>
    <message>
        <source>Until %1</source>
        <extracomment>Keep the computer awake until a time of day, e.g. Until 6:00 PM</extracomment>
        <translation>Até %1</translation>
    </message>
    <message>
        <source>Until Turned Off</source>
        <translation>Até desligar</translation>
    </message>
</context>
<context>
    <name>KeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Manter ativo</translation>
    </message>
    <message>
        <source>Keep Awake · On</source>
        <translation>Manter ativo · ligado</translation>
    </message>
    <message>
        <source>Keep Awake · %1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;Keep Awake · 45m left&quot;</extracomment>
        <translation>Manter ativo · faltam %1</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desligar</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Abrir o Lumrik automaticamente quando você iniciar sessão</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Aguardando sua aprovação. Permita o Lumrik em %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>O Lumrik não conseguiu se adicionar à inicialização automática. Você pode adicioná-lo em %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>O Lumrik não conseguiu se remover da inicialização automática. Você pode removê-lo em %1.</translation>
    </message>
    <message>
        <source>your desktop&apos;s Startup Applications settings</source>
        <translation>as configurações de aplicativos de inicialização do seu ambiente de trabalho</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Inicialização automática</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Abrir pasta de inicialização automática</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Disponível no app instalado</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Abrir o Lumrik ao iniciar sessão</translation>
    </message>
</context>
<context>
    <name>LockScreenNotchView</name>
    <message>
        <source>Look at your computer — or double-tap Ctrl</source>
        <comment>Lock screen notch: the one-time tip of how a look for face unlock starts</comment>
        <translation>Olhe para o seu computador — ou pressione Ctrl duas vezes</translation>
    </message>
    <message>
        <source>Blink to unlock</source>
        <translation>Pisque para desbloquear</translation>
    </message>
    <message>
        <source>Not recognized</source>
        <translation>Não reconhecido</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>Face Unlock needs setting up again</source>
        <comment>Lock screen notch: the saved face failed its check and was removed; type the password and set Face Unlock up again in Settings</comment>
        <translation>O desbloqueio facial precisa ser configurado de novo</translation>
    </message>
    <message>
        <source>Hands off the keyboard</source>
        <translation>Tire as mãos do teclado</translation>
    </message>
    <message>
        <source>Face Unlock unavailable</source>
        <translation>Desbloqueio facial indisponível</translation>
    </message>
    <message>
        <source>Look at your computer</source>
        <translation>Olhe para o seu computador</translation>
    </message>
    <message>
        <source>Face Unlock, %1</source>
        <translation>Desbloqueio facial, %1</translation>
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
        <translation>Desbloqueio facial, procurando seu rosto</translation>
    </message>
    <message>
        <source>Face Unlock, recognized</source>
        <translation>Desbloqueio facial, reconhecido</translation>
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
        <translation>A operação do chaveiro falhou (status %1).</translation>
    </message>
</context>
<context>
    <name>LumrikUpdater</name>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Lumrik %1 is available</source>
        <translation>Lumrik %1 está disponível</translation>
    </message>
    <message>
        <source>Lumrik is up to date</source>
        <translation>O Lumrik está atualizado</translation>
    </message>
    <message>
        <source>The update check failed. Try again later.</source>
        <translation>A verificação de atualizações falhou. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ainda não verificado</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Última verificação: %1</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Não foi possível verificar atualizações</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Tente de novo mais tarde</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Você tem a versão mais recente</translation>
    </message>
    <message>
        <source>See what’s new and update</source>
        <translation>Veja as novidades e atualize</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>LumrikVersion</name>
    <message>
        <source>Development build</source>
        <translation>Versão de desenvolvimento</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versão %1 (%2)</translation>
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
        <translation>Sobre o Lumrik</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Hide Lumrik</source>
        <translation>Ocultar Lumrik</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Sair do Lumrik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MarketsEmptyState</name>
    <message>
        <source>Follow a coin, stock, ETF or index</source>
        <translation>Siga uma moeda, ação, ETF ou índice</translation>
    </message>
    <message>
        <source>Follow a stock, ETF or index</source>
        <translation>Siga uma ação, ETF ou índice</translation>
    </message>
    <message>
        <source>Prices are offline. Lumrik will keep trying.</source>
        <translation>As cotações estão offline. O Lumrik vai continuar tentando.</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Carregando cotações…</translation>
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
        <translation>Bandeja de arquivos</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation>Ações</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Sino</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nova mensagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Device added</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Network connected</source>
        <translation>Rede conectada</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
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
        <translation>%1 px acima</translation>
    </message>
    <message>
        <source>%1 px down</source>
        <comment>How far the island was moved down, in pixels, e.g. 40 px down</comment>
        <translation>%1 px abaixo</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>The island in its default place, not moved down</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Suggested: %1 px</source>
        <translation>Sugerido: %1 px</translation>
    </message>
    <message>
        <source>Use Suggested Size</source>
        <translation>Usar tamanho sugerido</translation>
    </message>
    <message>
        <source>Closed notch size</source>
        <translation>Tamanho do notch fechado</translation>
    </message>
    <message>
        <source>Fit the closed notch to the top panel</source>
        <translation>Ajuste o notch fechado ao painel superior</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Display to adjust</source>
        <translation>Tela a ajustar</translation>
    </message>
    <message>
        <source>Each display keeps its own size and position</source>
        <translation>Cada tela guarda seu próprio tamanho e posição</translation>
    </message>
    <message>
        <source>No display shows the island</source>
        <translation>Nenhuma tela mostra a ilha</translation>
    </message>
    <message>
        <source>Choose it for a display under Displays. What you set here is kept for it</source>
        <translation>Escolha-a para uma tela em Telas. O que você ajustar aqui fica guardado para ela</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Posição vertical</translation>
    </message>
    <message>
        <source>Size &amp; position</source>
        <translation>Tamanho e posição</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
</context>
<context>
    <name>NotchView</name>
    <message>
        <source>Saved %1 to Files Tray</source>
        <translation>%1 salvo na bandeja de arquivos</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n file(s) to Files Tray</source>
        <translation>
            <numerusform>%n arquivo salvo na bandeja de arquivos</numerusform>
            <numerusform>%n arquivos salvos na bandeja de arquivos</numerusform>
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
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Every time, at most every %1</source>
        <translation>Toda vez, no máximo a cada %1</translation>
    </message>
    <message>
        <source>Repeats · %1</source>
        <translation>Repete · %1</translation>
    </message>
    <message>
        <source>Hit at %1</source>
        <translation>Atingido às %1</translation>
    </message>
    <message>
        <source>Hit at %1 · %2</source>
        <translation>Atingido às %1 · %2</translation>
    </message>
    <message>
        <source>%1 rises above %2</source>
        <translation>%1 sobe acima de %2</translation>
    </message>
    <message>
        <source>%1 falls below %2</source>
        <translation>%1 cai abaixo de %2</translation>
    </message>
    <message>
        <source>%1 rose above %2</source>
        <translation>%1 subiu acima de %2</translation>
    </message>
    <message>
        <source>%1 fell below %2</source>
        <translation>%1 caiu abaixo de %2</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Abaixo</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PriceAlertDraft</name>
    <message>
        <source>Enter a price</source>
        <translation>Digite um preço</translation>
    </message>
    <message>
        <source>Must be above the current price</source>
        <translation>Precisa estar acima do preço atual</translation>
    </message>
    <message>
        <source>Must be below the current price</source>
        <translation>Precisa estar abaixo do preço atual</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>alta de %1 por cento</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>queda de %1 por cento</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sem alteração</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsContent</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Players de mídia</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Pasta de downloads</translation>
    </message>
    <message>
        <source>Files of other apps</source>
        <translation>Arquivos de outros apps</translation>
    </message>
    <message>
        <source>Price alerts as desktop notifications, shown while a notification service runs.</source>
        <translation>Alertas de preço como notificações da área de trabalho, mostrados enquanto um serviço de notificações está em execução.</translation>
    </message>
    <message>
        <source>Your next events and meeting links in the Calendar module, and events you add from the clipboard. Lumrik reads the calendar folders you choose.</source>
        <translation>Seus próximos eventos e links de reunião no módulo Calendário, e eventos que você adiciona da área de transferência. O Lumrik lê as pastas de calendário que você escolhe.</translation>
    </message>
    <message>
        <source>Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.</source>
        <translation>O desbloqueio facial procura seu rosto por alguns segundos na tela de bloqueio. As imagens nunca são salvas.</translation>
    </message>
    <message>
        <source>Window previews in the window switcher, taken only while it is open. Never saved.</source>
        <translation>Prévias das janelas no alternador de janelas, feitas só enquanto ele está aberto. Nunca salvas.</translation>
    </message>
    <message>
        <source>Reads and controls what plays in your music apps and browsers, through the desktop&apos;s media player interface.</source>
        <translation>Lê e controla o que toca nos seus apps de música e navegadores, pela interface de players de mídia da área de trabalho.</translation>
    </message>
    <message>
        <source>Shows headphones and speakers as they connect, with their battery levels.</source>
        <translation>Mostra fones e alto-falantes quando se conectam, com o nível da bateria.</translation>
    </message>
    <message>
        <source>Finds AirPlay speakers while you choose where sound plays.</source>
        <translation>Encontra alto-falantes AirPlay enquanto você escolhe onde o som toca.</translation>
    </message>
    <message>
        <source>“Download finished” banners: the name, size and preview of new files.</source>
        <translation>Banners de “Download concluído”: o nome, o tamanho e a prévia de arquivos novos.</translation>
    </message>
    <message>
        <source>Only to read timers from your clock app.</source>
        <translation>Só para ler timers do seu app de relógio.</translation>
    </message>
    <message>
        <source>Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use the feature that needs it, and says why first. What these permissions reach is used on this computer and never sent anywhere.</source>
        <translation>O Lumrik pede uma permissão só quando você clica em Permitir no tour de boas-vindas, ou ativa ou usa o recurso que precisa dela, e diz antes o porquê. O que essas permissões alcançam é usado neste computador e nunca é enviado a lugar nenhum.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Opens the desktop&apos;s settings for this permission</source>
        <translation>Abre as configurações da área de trabalho para esta permissão</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Guardado neste computador</translation>
    </message>
    <message>
        <source>Login keyring</source>
        <translation>Chaveiro de login</translation>
    </message>
    <message>
        <source>Face Unlock&apos;s face template, in the Secret Service. Programs you run can read it.</source>
        <translation>O modelo de rosto do desbloqueio facial, no Secret Service. Programas que você executa podem lê-lo.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>What Lumrik reads, what it sends, and what it keeps</source>
        <translation>O que o Lumrik lê, o que envia e o que guarda</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Não necessário</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Not asked</source>
        <translation>Não solicitado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Show Setting</source>
        <translation>Mostrar ajuste</translation>
    </message>
    <message>
        <source>Face Unlock notices when you come back to the lock screen, and the window switcher takes %1.</source>
        <extracomment>%1 is the window switcher&apos;s shortcut, such as Meta+Tab or Alt+Tab.</extracomment>
        <translation>O desbloqueio facial percebe quando você volta à tela de bloqueio, e o alternador de janelas usa %1.</translation>
    </message>
</context>
<context>
    <name>RearrangeDoneButton</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>RemoteConfigController</name>
    <message>
        <source>Update recommended</source>
        <translation>Atualização recomendada</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date</source>
        <translation>Esta versão do Lumrik está desatualizada</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>ReservedShortcuts</name>
    <message>
        <source>switching windows</source>
        <translation>alternar janelas</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>bloquear a tela</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>encerrar a sessão</translation>
    </message>
    <message>
        <source>closing windows</source>
        <translation>fechar janelas</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>executar um comando</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>abrir um terminal</translation>
    </message>
    <message>
        <source>taking screenshots</source>
        <translation>fazer capturas de tela</translation>
    </message>
</context>
<context>
    <name>SettingsFileNotice</name>
    <message>
        <source>Settings could not be read</source>
        <translation>Não foi possível ler as configurações</translation>
    </message>
    <message>
        <source>Kept as %1; starting from defaults</source>
        <translation>Guardadas como %1; começando com os padrões</translation>
    </message>
    <message>
        <source>Settings will not be saved</source>
        <translation>As configurações não serão salvas</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write</source>
        <translation>%1 não é um arquivo em que o Lumrik possa gravar</translation>
    </message>
    <message>
        <source>Settings could not be saved</source>
        <translation>Não foi possível salvar as configurações</translation>
    </message>
    <message>
        <source>%1 was kept as it was: %2</source>
        <translation>%1 foi mantido como estava: %2</translation>
    </message>
    <message>
        <source>A cache could not be saved</source>
        <translation>Não foi possível salvar um cache</translation>
    </message>
    <message>
        <source>The previous copy is kept: %1</source>
        <translation>A cópia anterior foi mantida: %1</translation>
    </message>
    <message>
        <source>A file could not be saved</source>
        <translation>Não foi possível salvar um arquivo</translation>
    </message>
    <message>
        <source>Kept as %1; the last good settings are back</source>
        <translation>Guardadas como %1; as últimas configurações boas foram restauradas</translation>
    </message>
    <message>
        <source>%1 is not a file Lumrik can write; the last good settings are used</source>
        <translation>%1 não é um arquivo em que o Lumrik possa gravar; as últimas configurações boas são usadas</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>How Lumrik behaves on your computer</source>
        <translation>Como o Lumrik se comporta no seu computador</translation>
    </message>
    <message>
        <source>Finance</source>
        <extracomment>Settings page: crypto and stocks</extracomment>
        <translation>Finanças</translation>
    </message>
    <message>
        <source>The coins and stocks you follow</source>
        <translation>As moedas e ações que você segue</translation>
    </message>
    <message>
        <source>Price Alerts</source>
        <translation>Alertas de preço</translation>
    </message>
    <message>
        <source>Get told when a price crosses your target</source>
        <translation>Seja avisado quando um preço cruzar seu alvo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Now playing and where it comes from</source>
        <translation>O que está tocando e de onde vem</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Your next events at a glance</source>
        <translation>Seus próximos eventos num relance</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>What you copied lately, one click away</source>
        <translation>O que você copiou recentemente, a um clique</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Currency conversion in your notch</source>
        <translation>Conversão de moedas no seu notch</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>Pick any color on your screen and copy it</source>
        <translation>Pegue qualquer cor da tela e copie</translation>
    </message>
    <message>
        <source>Notifications &amp; HUDs</source>
        <translation>Notificações e HUDs</translation>
    </message>
    <message>
        <source>Live activities, banners and their sound</source>
        <translation>Atividades ao vivo, banners e seu som</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Tela de bloqueio</translation>
    </message>
    <message>
        <source>Your notch while the computer is locked, and Face Unlock</source>
        <translation>Seu notch com o computador bloqueado, e o desbloqueio facial</translation>
    </message>
    <message>
        <source>On-device model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>On-device suggestions for what you copy</source>
        <translation>Sugestões locais para o que você copia</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Handy tools beyond the notch</source>
        <translation>Ferramentas úteis além do notch</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>What Lumrik may use, and why</source>
        <translation>O que o Lumrik pode usar, e por quê</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version, tours, feedback and the fine print</source>
        <translation>Versão, tours, feedback e as letras miúdas</translation>
    </message>
</context>
<context>
    <name>SettingsSliderRow</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>The setting “%1” has a value Lumrik can’t use. Nothing was changed.</source>
        <translation>A configuração “%1” tem um valor que o Lumrik não pode usar. Nada foi alterado.</translation>
    </message>
    <message>
        <source>These settings come from a newer version of Lumrik. Update Lumrik, then import them again.</source>
        <translation>Estas configurações vêm de uma versão mais nova do Lumrik. Atualize o Lumrik e importe-as de novo.</translation>
    </message>
    <message>
        <source>This file has no settings this version of Lumrik can use. Nothing was changed.</source>
        <translation>Este arquivo não tem configurações que esta versão do Lumrik possa usar. Nada foi alterado.</translation>
    </message>
    <message>
        <source>This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.</source>
        <translation>Este arquivo não é um arquivo de configurações do Lumrik ou está danificado. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Lumrik Settings %1.json</source>
        <extracomment>Export Settings: the file&apos;s suggested name; the date is 2026-10-18</extracomment>
        <translation>Configurações do Lumrik %1.json</translation>
    </message>
</context>
<context>
    <name>SettingsTransferGroup</name>
    <message>
        <source>Your settings were saved</source>
        <translation>Suas configurações foram salvas</translation>
    </message>
    <message>
        <source>Save your settings to a file</source>
        <translation>Salve suas configurações num arquivo</translation>
    </message>
    <message>
        <source>Your settings were imported</source>
        <translation>Suas configurações foram importadas</translation>
    </message>
    <message>
        <source>Replace your current settings with a file you exported</source>
        <translation>Substitua suas configurações atuais por um arquivo que você exportou</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar configurações</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar configurações</translation>
    </message>
    <message>
        <source>Replace Settings</source>
        <translation>Substituir configurações</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Arquivo de configurações</translation>
    </message>
    <message>
        <source>Your preferences, watchlist and price alerts in one file, to keep or to bring to another computer. Face Unlock and clipboard history are never included.</source>
        <translation>Suas preferências, lista de observação e alertas de preço num arquivo, para guardar ou levar a outro computador. Desbloqueio facial e histórico da área de transferência nunca são incluídos.</translation>
    </message>
    <message>
        <source>Export Settings…</source>
        <translation>Exportar configurações…</translation>
    </message>
    <message>
        <source>Import Settings…</source>
        <translation>Importar configurações…</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Exportar configurações</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importar configurações</translation>
    </message>
    <message>
        <source>Couldn’t export your settings</source>
        <translation>Não foi possível exportar suas configurações</translation>
    </message>
    <message>
        <source>Couldn’t import these settings</source>
        <translation>Não foi possível importar estas configurações</translation>
    </message>
    <message>
        <source>Replace your settings with “%1”?</source>
        <translation>Substituir suas configurações por “%1”?</translation>
    </message>
    <message>
        <source>This will replace %1 and your watchlist of %2.</source>
        <translation>Isto vai substituir %1 e sua lista de observação de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n moeda</numerusform>
            <numerusform>%n moedas</numerusform>
        </translation>
    </message>
    <message>
        <source>This will replace %1.</source>
        <translation>Isto vai substituir %1.</translation>
    </message>
    <message>
        <source>Your price alerts are replaced too, with the file’s %1.</source>
        <translation>Seus alertas de preço também são substituídos, pelos %1 do arquivo.</translation>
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
        <translation>Suas configurações atuais não poderão ser recuperadas depois. O desbloqueio facial e as escolhas de telas deste computador continuam como estão.</translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n configuração</numerusform>
            <numerusform>%n configurações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareCard</name>
    <message>
        <source>My notch finally has a job.</source>
        <translation>Meu notch finalmente arrumou um emprego.</translation>
    </message>
    <message>
        <source>Crypto, stocks, music and files, right at the top of your screen.</source>
        <translation>Cripto, ações, música e arquivos, bem no topo da sua tela.</translation>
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
        <translation>Meu notch finalmente arrumou um emprego. 🐦 Lumrik para Linux</translation>
    </message>
    <message>
        <source>My Lumrik notch.png</source>
        <comment>the saved image&apos;s file name</comment>
        <translation>Meu notch Lumrik.png</translation>
    </message>
</context>
<context>
    <name>ShortcutConflict</name>
    <message>
        <source>This is also the shortcut that opens the notch. Pick another one.</source>
        <translation>Este também é o atalho que abre o notch. Escolha outro.</translation>
    </message>
    <message>
        <source>This is also the Keep Awake shortcut. Pick another one.</source>
        <translation>Este também é o atalho do Manter ativo. Escolha outro.</translation>
    </message>
    <message>
        <source>This is also the Quit All &amp; Sleep shortcut. Pick another one.</source>
        <translation>Este também é o atalho do Encerrar tudo e suspender. Escolha outro.</translation>
    </message>
    <message>
        <source>This is also the Color Picker shortcut. Pick another one.</source>
        <translation>Este também é o atalho do Seletor de cores. Escolha outro.</translation>
    </message>
    <message>
        <source>This is also the window switcher shortcut. Pick another one.</source>
        <translation>Este também é o atalho do alternador de janelas. Escolha outro.</translation>
    </message>
    <message>
        <source>Your desktop uses this for %1. Pick another one.</source>
        <translation>Seu ambiente de trabalho usa esta combinação para %1. Escolha outra.</translation>
    </message>
    <message>
        <source>Your desktop did not accept this combination. It may be used by another app.</source>
        <translation>Seu ambiente de trabalho não aceitou esta combinação. Outro app pode estar usando-a.</translation>
    </message>
</context>
<context>
    <name>ShortcutKeysRow</name>
    <message>
        <source>Type shortcut…</source>
        <translation>Digite o atalho…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Segure %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Atalho: %1</translation>
    </message>
    <message>
        <source>Press the new key combination</source>
        <translation>Pressione a nova combinação de teclas</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Clique para alterar</translation>
    </message>
</context>
<context>
    <name>StalePrices</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message numerus="yes">
        <source>%n sec. ago</source>
        <translation>
            <numerusform>há %n s</numerusform>
            <numerusform>há %n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min. ago</source>
        <translation>
            <numerusform>há %n min</numerusform>
            <numerusform>há %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr. ago</source>
        <translation>
            <numerusform>há %n h</numerusform>
            <numerusform>há %n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk. ago</source>
        <translation>
            <numerusform>há %n sem.</numerusform>
            <numerusform>há %n sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo. ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr. ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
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
        <translation>Com atraso</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Stocks page: the stock&apos;s market is closed; the price is its close</extracomment>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>Lunch break</source>
        <extracomment>Stocks page: the exchange&apos;s midday pause (Hong Kong, Tokyo, Shanghai)</extracomment>
        <translation>Pausa para almoço</translation>
    </message>
    <message>
        <source>As of %1</source>
        <extracomment>Stocks page: the price could not be updated; it is the one from this time</extracomment>
        <translation>Em %1</translation>
    </message>
</context>
<context>
    <name>StockKind</name>
    <message>
        <source>Stock</source>
        <extracomment>Stocks search: the kind of security</extracomment>
        <translation>Ação</translation>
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
        <translation>Fundo</translation>
    </message>
</context>
<context>
    <name>StocksPageView</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>SupportContactLine</name>
    <message>
        <source>Feedback &amp; support</source>
        <translation>Feedback e suporte</translation>
    </message>
    <message>
        <source>Report a bug, suggest an idea or ask a question</source>
        <translation>Relate um bug, sugira uma ideia ou faça uma pergunta</translation>
    </message>
    <message>
        <source>Opens the feedback form</source>
        <translation>Abre o formulário de feedback</translation>
    </message>
    <message>
        <source>Support email: </source>
        <translation>E-mail de suporte: </translation>
    </message>
    <message>
        <source>Is this the real Lumrik?</source>
        <translation>Este é o Lumrik verdadeiro?</translation>
    </message>
    <message>
        <source>Opens %1 in your browser</source>
        <translation>Abre %1 no navegador</translation>
    </message>
</context>
<context>
    <name>SupportSettingsGroup</name>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Share crash reports</source>
        <translation>Compartilhar relatórios de falha</translation>
    </message>
    <message>
        <source>Not available in this build: nothing is sent.</source>
        <translation>Indisponível nesta compilação: nada é enviado.</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar feedback</translation>
    </message>
    <message>
        <source>Report a bug or suggest an idea</source>
        <translation>Relate um bug ou sugira uma ideia</translation>
    </message>
    <message>
        <source>If Lumrik crashes, send what went wrong in the app. Never your content.</source>
        <translation>Se o Lumrik falhar, envia o que deu errado no app. Nunca o seu conteúdo.</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Compartilhar contagens de uso anônimas</translation>
    </message>
    <message>
        <source>Counts installs and welcome tour steps. Nothing about you or this computer.</source>
        <translation>Conta instalações e etapas do tour de boas-vindas. Nada sobre você ou este computador.</translation>
    </message>
    <message>
        <source>Don’t Send</source>
        <translation>Não enviar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Lumrik quit unexpectedly</source>
        <translation>O Lumrik fechou inesperadamente</translation>
    </message>
    <message>
        <source>Send the crash report to help fix it?</source>
        <translation>Enviar o relatório de falha para ajudar a corrigir o problema?</translation>
    </message>
</context>
<context>
    <name>TimeRange</name>
    <message>
        <source>ALL</source>
        <extracomment>Chart range button: a coin&apos;s whole price history. As short as &quot;1Y&quot; (e.g. Max, 全部).</extracomment>
        <translation>TUDO</translation>
    </message>
</context>
<context>
    <name>UpdatesSettingsGroup</name>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Lumrik tells you about a new version but installs nothing itself: a copy installed from a package gets its updates from your package manager.</source>
        <translation>O Lumrik avisa sobre uma nova versão, mas não instala nada sozinho: uma cópia instalada por pacote recebe as atualizações do seu gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Updates are turned off in this build. A copy installed from a package gets its updates from your package manager.</source>
        <translation>As atualizações estão desligadas nesta compilação. Uma cópia instalada por pacote recebe as atualizações do seu gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Look for a new version once a day</source>
        <translation>Procurar uma nova versão uma vez por dia</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
</context>
<context>
    <name>Watchlist</name>
    <message>
        <source>Your watchlist is full. Remove a coin to add another.</source>
        <translation>Sua lista de observação está cheia. Remova uma moeda para adicionar outra.</translation>
    </message>
</context>
<context>
    <name>lumrik::AddCoinSheet</name>
    <message>
        <source>Add coin</source>
        <translation>Adicionar moeda</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>You’re offline. Search needs a connection.</source>
        <translation>Você está offline. A busca precisa de conexão.</translation>
    </message>
    <message>
        <source>Search is busy, try again in a minute.</source>
        <translation>A busca está ocupada, tente de novo em um minuto.</translation>
    </message>
    <message>
        <source>Search isn’t available right now. Try again in a moment.</source>
        <translation>A busca não está disponível agora. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>No coins match “%1”.</source>
        <translation>Nenhuma moeda corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populares</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Moeda por nome ou símbolo</translation>
    </message>
</context>
<context>
    <name>lumrik::AddMarketSheet</name>
    <message>
        <source>Add to Markets</source>
        <translation>Adicionar a Mercados</translation>
    </message>
    <message>
        <source>Coin, stock, ETF or index</source>
        <translation>Moeda, ação, ETF ou índice</translation>
    </message>
    <message>
        <source>Coin</source>
        <extracomment>Markets search: a coin listed on exchanges</extracomment>
        <translation>Moeda</translation>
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
        <translation>Adicionar ação</translation>
    </message>
    <message>
        <source>Name or symbol, like Apple or 0700.HK</source>
        <translation>Nome ou símbolo, como Apple ou 0700.HK</translation>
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
        <translation>Com que frequência este alerta pode avisar você</translation>
    </message>
</context>
<context>
    <name>lumrik::AlertsSettingsContent</name>
    <message>
        <source>A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set an alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a repeating one notifies again once the price has moved back and crossed again.</source>
        <translation>Um cruzamento é confirmado por uma segunda leitura ou uma segunda corretora, para que um pico breve não dispare o alerta. Um alerta único fica na lista como disparado até você reativá-lo ou excluí-lo; um repetido avisa de novo quando o preço volta e cruza outra vez.</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Alertas de preço</translation>
    </message>
    <message>
        <source>Notify me when a coin crosses a price</source>
        <translation>Avisar quando uma moeda cruzar um preço</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>System notifications</source>
        <translation>Notificações do sistema</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Nenhum serviço de notificações em execução</translation>
    </message>
    <message>
        <source>New alert</source>
        <translation>Novo alerta</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>When the price is</source>
        <translation>Quando o preço estiver</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Preço-alvo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Adicionar alerta</translation>
    </message>
    <message>
        <source>Your alerts</source>
        <translation>Seus alertas</translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation>Agora %1</translation>
    </message>
    <message>
        <source>No alerts yet</source>
        <translation>Nenhum alerta ainda</translation>
    </message>
    <message>
        <source>Add one above or click the bell on a coin in your notch.</source>
        <translation>Adicione um acima ou clique no sino de uma moeda no seu notch.</translation>
    </message>
    <message>
        <source>Re-arm</source>
        <translation>Reativar</translation>
    </message>
    <message>
        <source>Arm this alert again</source>
        <translation>Reativar este alerta</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Excluir alerta</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabPanel</name>
    <message>
        <source>Window Switcher</source>
        <translation>Alternador de janelas</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message numerus="yes">
        <source>%n window(s)</source>
        <translation>
            <numerusform>%n janela</numerusform>
            <numerusform>%n janelas</numerusform>
        </translation>
    </message>
    <message>
        <source>No open windows</source>
        <translation>Nenhuma janela aberta</translation>
    </message>
    <message>
        <source>No windows match “%1”</source>
        <translation>Nenhuma janela corresponde a “%1”</translation>
    </message>
</context>
<context>
    <name>lumrik::AltTabSettingsSection</name>
    <message>
        <source>Window switcher</source>
        <translation>Alternador de janelas</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Your own keys, beside the desktop’s own switcher, which keeps Super+Tab</source>
        <translation>Suas próprias teclas, ao lado do alternador do ambiente de trabalho, que mantém o Super+Tab</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes your keys before the app in front sees them, and brings the window you pick to the front</source>
        <translation>Não é necessário no X11: o Lumrik recebe suas teclas antes do app em primeiro plano e traz para a frente a janela que você escolher</translation>
    </message>
    <message>
        <source>Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you pick to the front</source>
        <translation>Não é necessário no X11: o Lumrik assume o Super+Tab do ambiente de trabalho e traz para a frente a janela que você escolher</translation>
    </message>
    <message>
        <source>Needs an X11 session</source>
        <translation>Precisa de uma sessão X11</translation>
    </message>
    <message>
        <source>On Wayland the window switcher cannot take its shortcut.</source>
        <translation>No Wayland, o alternador de janelas não consegue registrar seu atalho.</translation>
    </message>
    <message>
        <source>Window previews</source>
        <translation>Prévias das janelas</translation>
    </message>
    <message>
        <source>Shows what is in each window. Captured only while the switcher is open, never saved or sent</source>
        <translation>Mostra o conteúdo de cada janela. Capturadas só enquanto o alternador está aberto, nunca salvas nem enviadas</translation>
    </message>
    <message>
        <source>Waiting for an X11 session. On Wayland the switcher cannot take its keys</source>
        <translation>Aguardando uma sessão X11. No Wayland, o alternador não consegue registrar suas teclas</translation>
    </message>
    <message>
        <source>Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch</source>
        <translation>Todas as janelas no lugar do Super+Tab do ambiente de trabalho, com prévias. Solte Super para alternar</translation>
    </message>
    <message>
        <source>Press %1 to see every window, then let go of %2 to switch</source>
        <extracomment>%1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.</extracomment>
        <translation>Pressione %1 para ver todas as janelas e solte %2 para alternar</translation>
    </message>
    <message>
        <source>Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the desktop has it back. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>O Lumrik só assume o Super+Tab enquanto o alternador está ligado: desligue-o ou feche o Lumrik e o ambiente de trabalho o recebe de volta. As prévias só são capturadas enquanto o alternador está aberto e nunca são salvas nem enviadas.</translation>
    </message>
    <message>
        <source>Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab.</extracomment>
        <translation>O Lumrik só assume %1 enquanto o alternador está ligado, e o Super+Tab continua sendo do ambiente de trabalho. As prévias só são capturadas enquanto o alternador está aberto e nunca são salvas nem enviadas.</translation>
    </message>
    <message>
        <source>Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back</source>
        <extracomment>%1 is the shortcut&apos;s modifiers such as Alt, %2 its key such as Tab.</extracomment>
        <translation>Qualquer tecla com Ctrl, Alt ou Super. Segure %1 e pressione %2 de novo para avançar, com Shift para voltar</translation>
    </message>
    <message>
        <source>In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back</source>
        <translation>No lugar do Super+Tab do ambiente de trabalho. Super+Shift+Tab volta</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Na sessão Wayland do GNOME suas teclas chegam ao Lumrik só enquanto uma janela X11 tem o teclado, e só as janelas de programas X11 são listadas</translation>
    </message>
    <message>
        <source>On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and only the windows of X11 programs are listed</source>
        <translation>Na sessão Wayland do GNOME o próprio alternador da área de trabalho mantém Super+Tab, e só as janelas de programas X11 são listadas</translation>
    </message>
    <message>
        <source>In this Wayland session your keys reach Lumrik only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Nesta sessão Wayland suas teclas chegam ao Lumrik só enquanto uma janela X11 tem o teclado, e só as janelas de programas X11 são listadas</translation>
    </message>
    <message>
        <source>In this Wayland session Lumrik takes Super+Tab only while an X11 window has the keyboard, and only the windows of X11 programs are listed</source>
        <translation>Nesta sessão Wayland o Lumrik recebe Super+Tab só enquanto uma janela X11 tem o teclado, e só as janelas de programas X11 são listadas</translation>
    </message>
    <message>
        <source>The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the window manager lets go of it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>O gerenciador de janelas ocupa %1, então o Lumrik não ocupa nenhuma tecla: o alternador de janelas fica com %1 assim que o gerenciador de janelas a liberar. As prévias só são feitas enquanto o alternador está aberto e nunca são salvas nem enviadas.</translation>
    </message>
    <message>
        <source>GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own</source>
        <translation>Aqui o próprio alternador do GNOME mantém o Super+Tab: escolha Personalizado para usar suas próprias teclas</translation>
    </message>
    <message>
        <source>In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. Previews are taken only while the switcher is open and are never saved or sent.</source>
        <translation>Na sessão Wayland do GNOME, o Super+Tab nunca chega ao Lumrik: o próprio alternador do GNOME o mantém. As prévias só são capturadas enquanto o alternador está aberto e nunca são salvas nem enviadas.</translation>
    </message>
    <message>
        <source>GNOME keeps Super+Tab for its own switcher</source>
        <translation>O GNOME mantém o Super+Tab para o próprio alternador</translation>
    </message>
    <message>
        <source>Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys</source>
        <extracomment>%1 is the switcher&apos;s shortcut, such as Alt+Tab or Super+Tab.</extracomment>
        <translation>Não é necessário no X11. O gerenciador de janelas está segurando %1 por enquanto, então o Lumrik não assume nenhuma tecla</translation>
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
        <translation>Fechar notch</translation>
    </message>
    <message>
        <source>Open Notch</source>
        <translation>Abrir notch</translation>
    </message>
    <message>
        <source>Price Alerts…</source>
        <translation>Alertas de preço…</translation>
    </message>
    <message>
        <source>Welcome Tour…</source>
        <translation>Tour de boas-vindas…</translation>
    </message>
    <message>
        <source>Share Your Notch…</source>
        <translation>Compartilhe seu notch…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar feedback…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Lumrik</source>
        <translation>Sair do Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputButton</name>
    <message>
        <source>Output device</source>
        <translation>Dispositivo de saída</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPicker</name>
    <message>
        <source>Playing on %1</source>
        <translation>Tocando em %1</translation>
    </message>
</context>
<context>
    <name>lumrik::AudioOutputPickerView</name>
    <message>
        <source>Output device</source>
        <translation>Dispositivo de saída</translation>
    </message>
    <message>
        <source>Turn on AirPlay speakers</source>
        <translation>Ativar alto-falantes AirPlay</translation>
    </message>
    <message>
        <source>Lumrik can have the sound server find the AirPlay speakers on your network, so they play right from here.</source>
        <translation>O Lumrik pode fazer o servidor de som encontrar os alto-falantes AirPlay da sua rede, para que toquem direto daqui.</translation>
    </message>
    <message>
        <source>Speakers that only speak AirPlay 2 cannot play.</source>
        <translation>Alto-falantes que só falam AirPlay 2 não conseguem tocar.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Play Audio On</source>
        <translation>Tocar áudio em</translation>
    </message>
    <message>
        <source>No output devices</source>
        <translation>Nenhum dispositivo de saída</translation>
    </message>
    <message>
        <source>AirPlay</source>
        <translation>AirPlay</translation>
    </message>
    <message>
        <source>Looking for AirPlay…</source>
        <translation>Procurando AirPlay…</translation>
    </message>
    <message>
        <source>No AirPlay speakers found</source>
        <translation>Nenhum alto-falante AirPlay encontrado</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <translation>Configurações de som…</translation>
    </message>
    <message>
        <source>Not supported here</source>
        <translation>Não compatível aqui</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configurações de som</translation>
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
        <translation>Mostra fones e alto-falantes no notch quando se conectam, com o nível da bateria</translation>
    </message>
    <message>
        <source>Bluetooth is not available to Lumrik</source>
        <translation>O Bluetooth não está disponível para o Lumrik</translation>
    </message>
    <message>
        <source>Allow Bluetooth to show your devices</source>
        <translation>Permita que o Bluetooth mostre seus dispositivos</translation>
    </message>
    <message>
        <source>Lumrik only notices audio devices connecting and reads their name and battery. Nothing is paired or connected.</source>
        <translation>O Lumrik só percebe quando dispositivos de áudio se conectam e lê o nome e a bateria deles. Nada é pareado nem conectado.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Turn it on in your computer&apos;s Bluetooth settings, and your devices show as they connect.</source>
        <translation>O Bluetooth está desligado ou ausente. Ligue-o nas configurações de Bluetooth do seu computador, e seus dispositivos aparecerão quando se conectarem.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Nada sai do seu computador.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Disconnections</source>
        <translation>Desconexões</translation>
    </message>
    <message>
        <source>Shows briefly in the notch when one disconnects</source>
        <translation>Aparece rapidamente no notch quando um deles se desconecta</translation>
    </message>
    <message>
        <source>Show battery when the case opens</source>
        <translation>Mostrar a bateria quando o estojo abre</translation>
    </message>
    <message>
        <source>Your AirPods or Beats, when you open the case right next to this computer</source>
        <translation>Seus AirPods ou Beats, quando você abre o estojo bem ao lado deste computador</translation>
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
        <translation>Abre o Calendário</translation>
    </message>
    <message>
        <source>has video call</source>
        <translation>com chamada de vídeo</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Abrir Calendário</translation>
    </message>
    <message>
        <source>Install xdg-utils to join</source>
        <translation>Instale o xdg-utils para entrar</translation>
    </message>
    <message>
        <source>Set a default browser to join</source>
        <translation>Defina um navegador padrão</translation>
    </message>
    <message>
        <source>The meeting app didn’t open</source>
        <translation>O app de reuniões não abriu</translation>
    </message>
</context>
<context>
    <name>lumrik::CalendarModuleSettingsContent</name>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Show your upcoming events in your notch navigation</source>
        <translation>Mostrar seus próximos eventos na navegação do notch</translation>
    </message>
    <message>
        <source>Off: Lumrik cannot read the calendar folders you chose</source>
        <translation>Desligado: o Lumrik não consegue ler as pastas de calendário que você escolheu</translation>
    </message>
    <message>
        <source>Off until you choose a calendar folder for Lumrik to read</source>
        <translation>Desligado até você escolher uma pasta de calendário para o Lumrik ler</translation>
    </message>
    <message>
        <source>Choose your calendar folder</source>
        <translation>Escolha sua pasta de calendário</translation>
    </message>
    <message>
        <source>Lumrik reads the .ics files of a calendar folder (the one vdirsyncer or khal keeps) to show your events in the notch.</source>
        <translation>O Lumrik lê os arquivos .ics de uma pasta de calendário (a que o vdirsyncer ou o khal mantém) para mostrar seus eventos no notch.</translation>
    </message>
    <message>
        <source>Choose another calendar folder</source>
        <translation>Escolha outra pasta de calendário</translation>
    </message>
    <message>
        <source>Lumrik cannot read the calendar folders you chose. Choose one it may read, and your events show in the notch.</source>
        <translation>O Lumrik não consegue ler as pastas de calendário que você escolheu. Escolha uma que ele possa ler, e seus eventos aparecerão no notch.</translation>
    </message>
    <message>
        <source>Your events stay on this computer.</source>
        <translation>Seus eventos ficam neste computador.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
</context>
<context>
    <name>lumrik::ChargingNotificationView</name>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardNotchView</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nada copiado ainda</translation>
    </message>
    <message>
        <source>Hidden while your screen is shared</source>
        <translation>Oculto enquanto sua tela é compartilhada</translation>
    </message>
    <message>
        <source>Your clipboard comes back when sharing or recording stops.</source>
        <translation>Sua área de transferência volta quando o compartilhamento ou a gravação parar.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Unpin “%1”</source>
        <translation>Desafixar “%1”</translation>
    </message>
    <message>
        <source>Pin “%1”</source>
        <translation>Fixar “%1”</translation>
    </message>
    <message>
        <source>Text, links, images and files you copy show up here.
Copies marked as secret are never kept.</source>
        <translation>Textos, links, imagens e arquivos que você copia aparecem aqui.
Cópias marcadas como secretas nunca são guardadas.</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>, pinned</source>
        <translation>, fixado</translation>
    </message>
    <message>
        <source>Copies it to the clipboard</source>
        <translation>Copia para a área de transferência</translation>
    </message>
    <message>
        <source>Clear everything but pinned items</source>
        <translation>Limpar tudo, exceto os itens fixados</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Pin to the top</source>
        <translation>Fixar no topo</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies it to the clipboard as a new item</source>
        <translation>Copia para a área de transferência como um novo item</translation>
    </message>
    <message>
        <source>Adds the event to your default calendar</source>
        <translation>Adiciona o evento ao seu calendário padrão</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Em andamento</translation>
    </message>
</context>
<context>
    <name>lumrik::ClipboardSettingsContent</name>
    <message>
        <source>Nothing in the history</source>
        <translation>Nada no histórico</translation>
    </message>
    <message>
        <source>1 item, pinned ones included</source>
        <translation>1 item, incluindo os fixados</translation>
    </message>
    <message numerus="yes">
        <source>%n items, pinned ones included</source>
        <translation>
            <numerusform>%n item, incluindo os fixados</numerusform>
            <numerusform>%n itens, incluindo os fixados</numerusform>
        </translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Histórico da área de transferência</translation>
    </message>
    <message>
        <source>Show what you copied lately in your notch navigation</source>
        <translation>Mostrar o que você copiou recentemente na navegação do notch</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned items stay until you unpin them</source>
        <translation>Itens fixados ficam até você desafixá-los</translation>
    </message>
    <message>
        <source>Hide while screen sharing</source>
        <translation>Ocultar ao compartilhar a tela</translation>
    </message>
    <message>
        <source>While your screen is shared or recorded, the clipboard page and its banners show none of your items</source>
        <translation>Enquanto sua tela é compartilhada ou gravada, a página da área de transferência e seus banners não mostram nenhum dos seus itens</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>History stays on this computer, in memory only: it is never saved, and it is gone when Lumrik quits or the module is turned off. Copies from password managers, and copies the program they come from marks as secret, are ignored; a password copied from an ordinary editor is kept like any text.</source>
        <translation>O histórico fica neste computador, só na memória: nunca é salvo e some quando o Lumrik é fechado ou o módulo é desativado. Cópias de gerenciadores de senhas, e cópias que o programa de origem marca como secretas, são ignoradas; uma senha copiada de um editor comum é guardada como qualquer texto.</translation>
    </message>
</context>
<context>
    <name>lumrik::CoinStripView</name>
    <message>
        <source>Add coin</source>
        <translation>Adicionar moeda</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Shows its chart</source>
        <translation>Mostra o gráfico</translation>
    </message>
    <message>
        <source>Edit watchlist</source>
        <translation>Editar lista de observação</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorPickerMenu</name>
    <message>
        <source>Pick a Color</source>
        <translation>Escolher uma cor</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixadas</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>Cores recentes</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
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
        <translation>Clique no conta-gotas, depois em qualquer cor da tela, e cole onde quiser. Esc cancela. Suas cores recentes ficam no cabeçalho da página da área de transferência, ou clique com o botão direito no conta-gotas. Elas ficam neste computador.</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Mostrar no notch</translation>
    </message>
    <message>
        <source>An eyedropper in your notch navigation. The shortcut works either way</source>
        <translation>Um conta-gotas na navegação do notch. O atalho funciona de qualquer forma</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Pick a color from anywhere</source>
        <translation>Escolher uma cor de qualquer lugar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Recent colors</source>
        <extracomment>The number is the history&apos;s limit.</extracomment>
        <translation>Cores recentes</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n colors. Pinned ones stay until you unpin them</source>
        <translation>
            <numerusform>Sua última %n cor. As fixadas ficam até você desafixá-las</numerusform>
            <numerusform>Suas últimas %n cores. As fixadas ficam até você desafixá-las</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Picking is off: this Wayland desktop offers no color picker portal.</source>
        <translation>A seleção de cores está desativada: este desktop Wayland não oferece um portal de seletor de cores.</translation>
    </message>
    <message>
        <source>Picking is off: this desktop offers no color picker portal. On sway and other wlroots desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik again.</source>
        <translation>A seleção está desativada: esta área de trabalho não oferece um portal de seletor de cor. No sway e em outras áreas de trabalho wlroots, instale xdg-desktop-portal-wlr e slurp, mantenha o PipeWire em execução e inicie o Lumrik de novo.</translation>
    </message>
    <message>
        <source>On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running and slurp installed.</source>
        <translation>Nesta área de trabalho a seleção passa pelo xdg-desktop-portal-wlr, que precisa do PipeWire em execução e do slurp instalado.</translation>
    </message>
</context>
<context>
    <name>lumrik::ColorSamplerWindow</name>
    <message>
        <source>Pick a Color</source>
        <translation>Escolher uma cor</translation>
    </message>
    <message>
        <source>No color under the pointer</source>
        <translation>Nenhuma cor sob o ponteiro</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>The colour under the colour picker&apos;s loupe, read out by a screen reader: its sRGB components, 0 to 255.</extracomment>
        <translation>Vermelho %1, verde %2, azul %3</translation>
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
        <translation>Abrir Relógio</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Faltam %1</translation>
    </message>
    <message>
        <source>%1, 1 more timer</source>
        <translation>%1, mais 1 timer</translation>
    </message>
    <message>
        <source>%1, %2 more timers</source>
        <translation>%1, mais %2 timers</translation>
    </message>
</context>
<context>
    <name>lumrik::CompactKeepAwakeView</name>
    <message>
        <source>Keep Awake</source>
        <translation>Manter ativo</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Ligado até você desligar</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time keep-awake has left, e.g. &quot;1 hour, 30 minutes left&quot;</extracomment>
        <translation>Faltam %1</translation>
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
        <translation>Tocando agora</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Tocando agora, %1, %2</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterCurrencyCarousel</name>
    <message>
        <source>Currencies</source>
        <translation>Moedas</translation>
    </message>
</context>
<context>
    <name>lumrik::ConverterSettingsContent</name>
    <message>
        <source>Fiat rates are daily and kept for offline use; coin prices follow your crypto refresh interval.</source>
        <translation>As taxas das moedas fiduciárias são diárias e ficam guardadas para uso offline; as cotações de cripto seguem o seu intervalo de atualização de cripto.</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Conversor de moedas</translation>
    </message>
    <message>
        <source>Show the converter in your notch navigation</source>
        <translation>Mostrar o conversor na navegação do notch</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>Turn one off to leave it out of the converter. One of them always stays on.</source>
        <translation>Desligue um deles para deixá-lo fora do conversor. Um deles sempre fica ligado.</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>The coins you track</source>
        <translation>As moedas que você acompanha</translation>
    </message>
    <message>
        <source>Fiat currencies</source>
        <translation>Moedas fiduciárias</translation>
    </message>
    <message>
        <source>Dollar, euro and other world currencies</source>
        <translation>Dólar, euro e outras moedas do mundo</translation>
    </message>
    <message>
        <source>Default pair</source>
        <translation>Par padrão</translation>
    </message>
    <message>
        <source>From currency</source>
        <translation>Moeda de origem</translation>
    </message>
    <message>
        <source>To currency</source>
        <translation>Moeda de destino</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoEmptyListView</name>
    <message>
        <source>Add coins</source>
        <translation>Adicionar moedas</translation>
    </message>
    <message>
        <source>No cryptocurrencies tracked</source>
        <translation>Nenhuma criptomoeda acompanhada</translation>
    </message>
    <message>
        <source>Loading prices…</source>
        <translation>Carregando cotações…</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroBand</name>
    <message>
        <source>Previous coin</source>
        <translation>Moeda anterior</translation>
    </message>
    <message>
        <source>Next coin</source>
        <translation>Próxima moeda</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Approximate rate</source>
        <translation>Taxa aproximada</translation>
    </message>
    <message>
        <source>Chart is offline</source>
        <translation>O gráfico está offline</translation>
    </message>
    <message>
        <source>No chart for this token</source>
        <translation>Sem gráfico para este token</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
</context>
<context>
    <name>lumrik::CryptoHeroChart</name>
    <message>
        <source>Price chart</source>
        <translation>Gráfico de preço</translation>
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
        <translation>Seja avisado quando uma moeda cruzar um preço</translation>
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
        <translation>Cripto e Ações têm cada um sua própria seção no notch.</translation>
    </message>
    <message>
        <source>Coins and stocks share one section, Markets, in the notch. Stocks show once you add one.</source>
        <translation>Moedas e ações dividem uma única seção no notch, Mercados. As ações aparecem quando você adiciona uma.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Coins and stocks in your notch</source>
        <translation>Moedas e ações no seu notch</translation>
    </message>
    <message>
        <source>Crypto module</source>
        <translation>Módulo de cripto</translation>
    </message>
    <message>
        <source>Display cryptocurrency prices in your notch</source>
        <translation>Mostrar cotações de criptomoedas no seu notch</translation>
    </message>
    <message>
        <source>Stocks module</source>
        <translation>Módulo de ações</translation>
    </message>
    <message>
        <source>Show stock prices in your notch</source>
        <translation>Mostrar cotações de ações no seu notch</translation>
    </message>
    <message>
        <source>Separate crypto and stocks</source>
        <translation>Separar cripto e ações</translation>
    </message>
    <message>
        <source>Two sections in the notch instead of Markets</source>
        <translation>Duas seções no notch em vez de Mercados</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Default display currency</source>
        <translation>Moeda de exibição padrão</translation>
    </message>
    <message>
        <source>Closed notch</source>
        <translation>Notch fechado</translation>
    </message>
    <message>
        <source>Off, prices show only when you open the notch. Music and live activities still show in the closed notch.</source>
        <translation>Desligado, as cotações só aparecem quando você abre o notch. Música e atividades ao vivo continuam aparecendo no notch fechado.</translation>
    </message>
    <message>
        <source>Prices in the closed notch</source>
        <translation>Cotações no notch fechado</translation>
    </message>
    <message>
        <source>Cycle coins automatically</source>
        <translation>Alternar moedas automaticamente</translation>
    </message>
    <message>
        <source>Rotate between your tracked coins. Off, it stays on the coin you picked</source>
        <translation>Alterna entre as moedas que você acompanha. Desligado, fica na moeda que você escolheu</translation>
    </message>
    <message>
        <source>Cycle interval</source>
        <translation>Intervalo de alternância</translation>
    </message>
    <message>
        <source>Time between coin rotations</source>
        <translation>Tempo entre uma moeda e a próxima</translation>
    </message>
    <message>
        <source>Market data</source>
        <translation>Dados de mercado</translation>
    </message>
    <message>
        <source>Prices come from Lumrik&apos;s price service (the same cached file for everyone; no coin list or identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>As cotações vêm do serviço de cotações do Lumrik (o mesmo arquivo em cache para todos; nenhuma lista de moedas nem identificador é enviado), com as corretoras consultadas diretamente como reserva. Tokens DEX são cotados pelos seus pares de negociação on-chain.</translation>
    </message>
    <message>
        <source>Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading pairs.</source>
        <translation>As cotações vêm direto das corretoras. Tokens DEX são cotados pelos seus pares de negociação on-chain.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>How often to update prices, and check price alerts</source>
        <translation>Com que frequência atualizar as cotações e verificar os alertas de preço</translation>
    </message>
    <message>
        <source>Price alerts</source>
        <translation>Alertas de preço</translation>
    </message>
    <message>
        <source>A coin and its price beside the notch while it is closed</source>
        <translation>Uma moeda e seu preço ao lado do notch enquanto ele está fechado</translation>
    </message>
    <message>
        <source>Prices show</source>
        <translation>Os preços mostram</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variação</translation>
    </message>
    <message>
        <source>The price in white, or the day&apos;s change: green when it rose, red when it fell</source>
        <translation>O preço em branco, ou a variação do dia: verde quando subiu, vermelho quando caiu</translation>
    </message>
    <message>
        <source>Crypto refresh interval</source>
        <translation>Intervalo de atualização de cripto</translation>
    </message>
</context>
<context>
    <name>lumrik::CurrencyPickerOverlay</name>
    <message>
        <source>Search currencies</source>
        <translation>Buscar moedas</translation>
    </message>
    <message>
        <source>swaps</source>
        <translation>troca</translation>
    </message>
    <message>
        <source>Price unavailable</source>
        <translation>Cotação indisponível</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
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
        <translation>Escolha a pasta em que seu navegador salva os downloads</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>When a file finishes downloading, with Add to Tray and Show in Folder</source>
        <translation>Quando um arquivo termina de baixar, com Adicionar à bandeja e Mostrar na pasta</translation>
    </message>
    <message>
        <source>Off: Lumrik can’t read this folder. Check its permissions, or choose another folder</source>
        <translation>Desligado: o Lumrik não consegue ler esta pasta. Verifique as permissões dela ou escolha outra pasta</translation>
    </message>
    <message>
        <source>Off until Lumrik may see this folder</source>
        <translation>Desligado até o Lumrik poder ver esta pasta</translation>
    </message>
    <message>
        <source>Let Lumrik see this folder</source>
        <translation>Deixe o Lumrik ver esta pasta</translation>
    </message>
    <message>
        <source>Lumrik reads only the name, size and preview of new files in your downloads folder, to show the banner.</source>
        <translation>O Lumrik lê apenas o nome, o tamanho e a prévia dos novos arquivos da sua pasta de downloads, para mostrar o banner.</translation>
    </message>
    <message>
        <source>Lumrik can’t see this folder</source>
        <translation>O Lumrik não consegue ver esta pasta</translation>
    </message>
    <message>
        <source>Check the folder’s permissions, or choose another folder.</source>
        <translation>Verifique as permissões da pasta ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>Nothing leaves your computer.</source>
        <translation>Nada sai do seu computador.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Use Downloads</source>
        <translation>Usar Downloads</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Pasta de downloads</translation>
    </message>
    <message>
        <source>Folder not found</source>
        <translation>Pasta não encontrada</translation>
    </message>
    <message>
        <source>Choose another folder, or go back to Downloads</source>
        <translation>Escolha outra pasta ou volte para Downloads</translation>
    </message>
    <message>
        <source>%1. Lumrik only reads the name, size and preview of new files here, and nothing leaves your computer.</source>
        <translation>%1. O Lumrik só lê o nome, o tamanho e a prévia dos novos arquivos daqui, e nada sai do seu computador.</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedConverterContent</name>
    <message>
        <source>Swap currencies</source>
        <translation>Trocar moedas</translation>
    </message>
    <message>
        <source>Search currencies</source>
        <translation>Buscar moedas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Convert from %1</source>
        <translation>Converter de %1</translation>
    </message>
    <message>
        <source>Convert to %1</source>
        <translation>Converter para %1</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>PARA</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedFileTrayContent</name>
    <message>
        <source>Files Tray</source>
        <translation>Bandeja de arquivos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Remove every file from the tray</source>
        <translation>Remover todos os arquivos da bandeja</translation>
    </message>
    <message>
        <source>Release to add</source>
        <translation>Solte para adicionar</translation>
    </message>
    <message>
        <source>Nothing in the tray</source>
        <translation>Nada na bandeja</translation>
    </message>
    <message>
        <source>Drop files on the notch to keep them close at hand</source>
        <translation>Solte arquivos no notch para mantê-los à mão</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay here until you quit Lumrik</source>
        <translation>Eles ficam aqui até você sair do Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::ExpandedMusicContent</name>
    <message>
        <source>Shuffle On</source>
        <translation>Aleatório ligado</translation>
    </message>
    <message>
        <source>Shuffle Off</source>
        <translation>Aleatório desligado</translation>
    </message>
    <message>
        <source>Repeat One</source>
        <translation>Repetir uma</translation>
    </message>
    <message>
        <source>Repeat On</source>
        <translation>Repetir ligado</translation>
    </message>
    <message>
        <source>Repeat All</source>
        <translation>Repetir todas</translation>
    </message>
    <message>
        <source>Repeat Off</source>
        <translation>Repetir desligado</translation>
    </message>
    <message>
        <source>Back 15 seconds</source>
        <translation>Voltar 15 segundos</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Forward 15 seconds</source>
        <translation>Avançar 15 segundos</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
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
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>Play something in a music player
and it shows up here.</source>
        <translation>Toque algo num player de música
e aparecerá aqui.</translation>
    </message>
    <message>
        <source>Now playing, %1</source>
        <translation>Tocando agora, %1</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Now playing, %1, %2</source>
        <translation>Tocando agora, %1, %2</translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;: the track repeats.</extracomment>
        <translation>Uma</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>The repeat button&apos;s mode as a screen reader reads it after &quot;Repeat&quot;.</extracomment>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentRing</name>
    <message>
        <source>Face scan</source>
        <translation>Leitura do rosto</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por cento</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentScan</name>
    <message>
        <source>No camera found. Open the lid or connect a camera.</source>
        <translation>Nenhuma câmera encontrada. Abra a tampa ou conecte uma câmera.</translation>
    </message>
    <message>
        <source>That took too long. Try again in even light, about an arm’s length from the screen.</source>
        <translation>Demorou demais. Tente de novo com luz uniforme, a cerca de um braço de distância da tela.</translation>
    </message>
    <message>
        <source>Setup stopped because the screen locked.</source>
        <translation>A configuração parou porque a tela foi bloqueada.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo deu errado. Tente de novo.</translation>
    </message>
    <message>
        <source>Your account can’t open the camera (it usually needs the video group).</source>
        <translation>Sua conta não consegue abrir a câmera (normalmente precisa do grupo video).</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceEnrollmentSheet</name>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Configurar o desbloqueio facial</translation>
    </message>
    <message>
        <source>Your Login Password</source>
        <translation>Sua senha de login</translation>
    </message>
    <message>
        <source>Setting up a face asks for the password you log in with. The system checks it; Lumrik does not keep it.</source>
        <translation>Configurar um rosto pede a senha que você usa para iniciar sessão. O sistema a verifica; o Lumrik não a guarda.</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Senha de login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Câmera: %1</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Face Unlock Is Ready</source>
        <translation>O desbloqueio facial está pronto</translation>
    </message>
    <message>
        <source>Here’s how to start it on the lock screen.</source>
        <translation>Veja como iniciá-lo na tela de bloqueio.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockAllowStep</name>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Seu rosto</translation>
    </message>
    <message>
        <source>Allow Face Unlock</source>
        <translation>Permitir o desbloqueio facial</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Pular o desbloqueio facial</translation>
    </message>
    <message>
        <source>Skipping turns Face Unlock off. Your face stays saved, so you can finish later by turning it on in Settings › Lock Screen.</source>
        <translation>Pular desliga o desbloqueio facial. Seu rosto continua salvo, então você pode terminar depois ligando-o em Configurações › Tela de bloqueio.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Necessário</translation>
    </message>
    <message>
        <source>Checking what Face Unlock needs…</source>
        <translation>Verificando do que o desbloqueio facial precisa…</translation>
    </message>
    <message>
        <source>Set up your face first.</source>
        <translation>Configure seu rosto primeiro.</translation>
    </message>
    <message>
        <source>Everything Face Unlock needs is in place.</source>
        <translation>Tudo de que o desbloqueio facial precisa está pronto.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockPage</name>
    <message>
        <source>Unlock with your face</source>
        <translation>Desbloqueie com o seu rosto</translation>
    </message>
    <message>
        <source>Come back to your computer, look at it and blink once.</source>
        <translation>Volte ao computador, olhe para ele e pisque uma vez.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Fica neste computador</translation>
    </message>
    <message>
        <source>Your face template is kept in your login keyring. Nothing is uploaded.</source>
        <translation>O modelo do seu rosto fica guardado no seu chaveiro de login. Nada é enviado.</translation>
    </message>
    <message>
        <source>Camera for a few seconds</source>
        <translation>Câmera por alguns segundos</translation>
    </message>
    <message>
        <source>Only when you come back to the lock screen. An ordinary camera has no depth sensor, so this is a convenience, not a fingerprint reader.</source>
        <translation>Só quando você volta à tela de bloqueio. Uma câmera comum não tem sensor de profundidade, então isto é uma comodidade, não um leitor de impressão digital.</translation>
    </message>
    <message>
        <source>Set Up Face Unlock</source>
        <translation>Configurar o desbloqueio facial</translation>
    </message>
    <message>
        <source>Lumrik has no camera access.</source>
        <translation>O Lumrik não tem acesso à câmera.</translation>
    </message>
    <message>
        <source>First, your login password</source>
        <translation>Primeiro, sua senha de login</translation>
    </message>
    <message>
        <source>Lumrik checks that you own this account before it saves your face. The password is not kept.</source>
        <translation>O Lumrik verifica se esta conta é sua antes de salvar seu rosto. A senha não é guardada.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Senha de login</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Look at the camera</source>
        <translation>Olhe para a câmera</translation>
    </message>
    <message>
        <source>Turn your head slowly in a small circle.</source>
        <translation>Gire a cabeça devagar, num pequeno círculo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Starting the camera…</source>
        <translation>Iniciando a câmera…</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1% concluído</translation>
    </message>
    <message>
        <source>Your face is saved.</source>
        <translation>Seu rosto foi salvo.</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Quase lá</translation>
    </message>
    <message>
        <source>Face Unlock still needs a permission before it can start.</source>
        <translation>O desbloqueio facial ainda precisa de uma permissão para poder começar.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Face Unlock is on</source>
        <translation>O desbloqueio facial está ligado</translation>
    </message>
    <message>
        <source>Look at your computer on the lock screen and blink once. Change it any time in Settings › Lock Screen.</source>
        <translation>Na tela de bloqueio, olhe para o computador e pisque uma vez. Mude isso quando quiser em Configurações › Tela de bloqueio.</translation>
    </message>
</context>
<context>
    <name>lumrik::FaceUnlockStartTips</name>
    <message>
        <source>At the lock screen, press Control twice quickly, on its own.</source>
        <translation>Na tela de bloqueio, pressione Ctrl duas vezes rapidamente, sem outras teclas.</translation>
    </message>
    <message>
        <source>It also starts on its own</source>
        <translation>Ele também inicia sozinho</translation>
    </message>
    <message>
        <source>When you come back to your computer, it looks for you by itself.</source>
        <translation>Quando você volta ao computador, ele procura você sozinho.</translation>
    </message>
    <message>
        <source>Then blink once</source>
        <translation>Depois, pisque uma vez</translation>
    </message>
    <message>
        <source>Once your face is recognized, a blink unlocks your session.</source>
        <translation>Depois que seu rosto é reconhecido, uma piscada desbloqueia sua sessão.</translation>
    </message>
    <message>
        <source>Double-tap Ctrl</source>
        <translation>Pressione Ctrl duas vezes</translation>
    </message>
</context>
<context>
    <name>lumrik::FinishPage</name>
    <message>
        <source>You’re all set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>Lumrik lives in your notch now. Here is how to reach it.</source>
        <translation>Agora o Lumrik mora no seu notch. Veja como chegar até ele.</translation>
    </message>
    <message>
        <source>Hover the notch to open it. Move away to close.</source>
        <translation>Passe o ponteiro sobre o notch para abri-lo. Afaste o ponteiro para fechar.</translation>
    </message>
    <message>
        <source>Press %1 anywhere to open or close it.</source>
        <translation>Pressione %1 em qualquer lugar para abri-lo ou fechá-lo.</translation>
    </message>
    <message>
        <source>The tray icon opens Settings, alerts and this tour again.</source>
        <translation>O ícone da bandeja abre as Configurações, os alertas e este tour de novo.</translation>
    </message>
    <message>
        <source>Click the bell on a coin or stock to set a price alert.</source>
        <translation>Clique no sino de uma moeda ou ação para criar um alerta de preço.</translation>
    </message>
    <message>
        <source>Left off: %1. Turn them on any time in Settings › Privacy.</source>
        <translation>Deixado desligado: %1. Ligue quando quiser em Configurações › Privacidade.</translation>
    </message>
</context>
<context>
    <name>lumrik::GuidedTourCard</name>
    <message>
        <source>Lumrik tour</source>
        <translation>Tour do Lumrik</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Shows the previous step.</source>
        <translation>Mostra a etapa anterior.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Ends the tour and opens Settings.</source>
        <translation>Encerra o tour e abre as Configurações.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Skip tour</source>
        <translation>Pular tour</translation>
    </message>
    <message>
        <source>Ends the tour. Esc does the same.</source>
        <translation>Encerra o tour. Esc faz o mesmo.</translation>
    </message>
    <message>
        <source>Part %1 of %2</source>
        <translation>Parte %1 de %2</translation>
    </message>
    <message>
        <source>Ends the tour.</source>
        <translation>Encerra o tour.</translation>
    </message>
    <message>
        <source>Shows the next step.</source>
        <translation>Mostra a próxima etapa.</translation>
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
        <translation>O carregador foi desconectado, então seu computador pode suspender de novo</translation>
    </message>
    <message>
        <source>The battery is below %1%, so your computer can sleep again</source>
        <translation>A bateria está abaixo de %1%, então seu computador pode suspender de novo</translation>
    </message>
    <message>
        <source>Your computer can sleep again</source>
        <translation>Seu computador pode suspender de novo</translation>
    </message>
    <message>
        <source>Keep Awake ended</source>
        <translation>O Manter ativo terminou</translation>
    </message>
    <message>
        <source>1 More Hour</source>
        <translation>Mais 1 hora</translation>
    </message>
    <message>
        <source>Keep Awake did not start</source>
        <translation>Não foi possível iniciar o Manter ativo</translation>
    </message>
    <message>
        <source>The battery is below %1%. Plug in, or change this in Settings › Extras</source>
        <translation>A bateria está abaixo de %1%. Conecte o carregador ou mude isso em Configurações › Extras</translation>
    </message>
    <message>
        <source>Your computer did not allow it right now. Try again in a moment</source>
        <translation>Seu computador não permitiu isso agora. Tente de novo em instantes</translation>
    </message>
    <message>
        <source>Keeping your computer awake</source>
        <translation>Mantendo seu computador ativo</translation>
    </message>
    <message>
        <source>Until you turn it off</source>
        <translation>Até você desligar</translation>
    </message>
    <message>
        <source>Keep Awake is off</source>
        <translation>O Manter ativo está desligado</translation>
    </message>
    <message>
        <source>No logind or session manager runs here to hold off sleep. Log in to a full desktop session</source>
        <translation>Não há logind nem gerenciador de sessão em execução aqui para impedir a suspensão. Entre em uma sessão completa da área de trabalho</translation>
    </message>
    <message>
        <source>The system refused to hold off sleep for your account. Ask your administrator</source>
        <translation>O sistema não permitiu que sua conta impedisse a suspensão. Fale com o administrador</translation>
    </message>
</context>
<context>
    <name>lumrik::KeepAwakeSettingsGroup</name>
    <message>
        <source>Keep Awake</source>
        <translation>Manter ativo</translation>
    </message>
    <message>
        <source>While it’s on, your computer doesn’t fall asleep on its own. Closing the lid may still put it to sleep. Also in the tray menu.</source>
        <translation>Enquanto está ligado, seu computador não suspende sozinho. Fechar a tampa ainda pode suspendê-lo. Também no menu da bandeja.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Today, or tomorrow once that time has passed</source>
        <translation>Hoje, ou amanhã se esse horário já tiver passado</translation>
    </message>
    <message>
        <source>Keep the display on</source>
        <translation>Manter a tela ligada</translation>
    </message>
    <message>
        <source>Off, the screen can still dim and sleep while the computer stays awake</source>
        <translation>Desligado, a tela ainda pode escurecer e apagar enquanto o computador continua ativo</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Nível da bateria</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Stop on low battery</source>
        <translation>Parar com bateria fraca</translation>
    </message>
    <message>
        <source>Ends on battery power below this level</source>
        <translation>Termina na bateria abaixo deste nível</translation>
    </message>
    <message>
        <source>Stop when unplugged</source>
        <translation>Parar ao desconectar</translation>
    </message>
    <message>
        <source>Ends when the charger is disconnected</source>
        <translation>Termina quando o carregador é desconectado</translation>
    </message>
    <message>
        <source>Show in the notch</source>
        <translation>Mostrar no notch</translation>
    </message>
    <message>
        <source>A cup and the time left in the closed notch while it’s on</source>
        <translation>Uma xícara e o tempo restante no notch fechado enquanto está ligado</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Turn Keep Awake on or off from anywhere</source>
        <translation>Ligue ou desligue o Manter ativo de qualquer lugar</translation>
    </message>
    <message>
        <source>Keep your computer from falling asleep on its own</source>
        <translation>Impede que seu computador suspenda sozinho</translation>
    </message>
    <message>
        <source>On until you turn it off</source>
        <translation>Ligado até você desligar</translation>
    </message>
    <message>
        <source>On · %1 left</source>
        <extracomment>The time left, e.g. &quot;On · 1 hour, 5 minutes left&quot;</extracomment>
        <translation>Ligado · faltam %1</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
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
        <translation>A tela de bloqueio do seu ambiente de trabalho não mostra nada de outros programas, então estas opções ficam desligadas.</translation>
    </message>
    <message>
        <source>Show on lock screen</source>
        <translation>Mostrar na tela de bloqueio</translation>
    </message>
    <message>
        <source>Not available: nothing can be drawn above this desktop’s lock screen</source>
        <translation>Indisponível: nada pode ser desenhado sobre a tela de bloqueio deste ambiente de trabalho</translation>
    </message>
    <message>
        <source>Music controls on lock screen</source>
        <translation>Controles de música na tela de bloqueio</translation>
    </message>
    <message>
        <source>Your desktop’s lock screen shows the player’s own controls</source>
        <translation>A tela de bloqueio do seu ambiente de trabalho mostra os controles do próprio player</translation>
    </message>
    <message>
        <source>Face Unlock</source>
        <translation>Desbloqueio facial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Set Up for This Camera…</source>
        <translation>Configurar para esta câmera…</translation>
    </message>
    <message>
        <source>Set Up Again</source>
        <translation>Configurar de novo</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Start automatically when you return</source>
        <translation>Iniciar automaticamente quando você voltar</translation>
    </message>
    <message>
        <source>Moving the pointer, pressing a key or waking the display starts a quick scan</source>
        <translation>Mover o ponteiro, pressionar uma tecla ou despertar a tela inicia uma leitura rápida</translation>
    </message>
    <message>
        <source>Your face</source>
        <translation>Seu rosto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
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
        <translation>%1 (não conectada)</translation>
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
        <translation>Volume</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Sem som</translation>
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
        <translation>Carregando letra</translation>
    </message>
    <message>
        <source>No lyrics</source>
        <translation>Sem letra</translation>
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
        <translation>Quando ligado, a reprodução no navegador só aparece para serviços de música (%1 e outros). Apps de música não são afetados.</translation>
    </message>
    <message>
        <source>Works with Spotify, other music apps and music sites in your browser, detected automatically. No app needs to be chosen.</source>
        <translation>Funciona com o Spotify, outros apps de música e sites de música no navegador, detectados automaticamente. Não é preciso escolher nenhum app.</translation>
    </message>
    <message>
        <source>Music module</source>
        <translation>Módulo de música</translation>
    </message>
    <message>
        <source>Show the music player in your notch</source>
        <translation>Mostrar o player de música no seu notch</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Show lyrics button</source>
        <translation>Mostrar botão de letra</translation>
    </message>
    <message>
        <source>Synced lyrics, fetched only when shown</source>
        <translation>Letras sincronizadas, buscadas só quando exibidas</translation>
    </message>
    <message>
        <source>Show output device button</source>
        <translation>Mostrar botão de dispositivo de saída</translation>
    </message>
    <message>
        <source>Pick where sound plays from the music page</source>
        <translation>Escolha onde o som toca pela página de música</translation>
    </message>
    <message>
        <source>Detect playback automatically</source>
        <translation>Detectar reprodução automaticamente</translation>
    </message>
    <message>
        <source>Switch to Music when playback is detected</source>
        <translation>Mudar para Música quando uma reprodução for detectada</translation>
    </message>
    <message>
        <source>Browser playback</source>
        <translation>Reprodução no navegador</translation>
    </message>
    <message>
        <source>Music sites only</source>
        <translation>Só sites de música</translation>
    </message>
    <message>
        <source>Ignore videos and other sites in your browser</source>
        <translation>Ignorar vídeos e outros sites no navegador</translation>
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
        <translation>%1, sem som</translation>
    </message>
    <message>
        <source>This output’s volume can’t be changed from this computer</source>
        <translation>O volume desta saída não pode ser alterado neste computador</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unavailable for this output</source>
        <translation>Indisponível para esta saída</translation>
    </message>
    <message>
        <source>Unmutes the sound</source>
        <translation>Reativa o som</translation>
    </message>
    <message>
        <source>Mutes the sound</source>
        <translation>Silencia o som</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchDisplaySettingsGroup</name>
    <message>
        <source>Hidden: Lumrik shows only on the built-in display</source>
        <translation>Oculto: o Lumrik aparece só na tela integrada</translation>
    </message>
    <message>
        <source>Built-in display with a camera notch</source>
        <translation>Tela integrada com notch de câmera</translation>
    </message>
    <message>
        <source>Built-in display</source>
        <translation>Tela integrada</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Tela principal</translation>
    </message>
    <message>
        <source>External display</source>
        <translation>Tela externa</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>The island floats just below the centre of the top edge. Set the size and position of each style in Size &amp; position above. Displays you have not set keep the notch on a display with a camera notch, or on the main display when none has one.</source>
        <translation>A ilha flutua logo abaixo do centro da borda superior. Ajuste o tamanho e a posição de cada estilo em Tamanho e posição, acima. Telas que você não ajustou mostram o notch numa tela com notch de câmera ou, se não houver, na tela principal.</translation>
    </message>
    <message>
        <source>Style on %1</source>
        <translation>Estilo em %1</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Only on the built-in display</source>
        <translation>Só na tela integrada</translation>
    </message>
    <message>
        <source>Other displays show nothing while the built-in display is on. With the lid closed, the choices above apply</source>
        <translation>As outras telas não mostram nada enquanto a tela integrada está ligada. Com a tampa fechada, valem as escolhas acima</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchHUDSettingsGroups</name>
    <message>
        <source>At %1 while on battery</source>
        <translation>Com %1 na bateria</translation>
    </message>
    <message>
        <source>Live activities</source>
        <translation>Atividades ao vivo</translation>
    </message>
    <message>
        <source>Things the closed notch shows while they happen. A switch that is off stops that check completely.</source>
        <translation>O que o notch fechado mostra enquanto acontece. Uma chave desligada interrompe essa verificação por completo.</translation>
    </message>
    <message>
        <source>Clock timers</source>
        <translation>Timers do Relógio</translation>
    </message>
    <message>
        <source>Off until Lumrik is allowed read access</source>
        <translation>Desligado até o Lumrik ter permissão de leitura</translation>
    </message>
    <message>
        <source>Lumrik can’t read your Clock timers</source>
        <translation>O Lumrik não consegue ler seus timers do Relógio</translation>
    </message>
    <message>
        <source>Your computer needs to allow read access to the Clock timers folder. Open it, give Lumrik read access, then come back.</source>
        <translation>Seu computador precisa permitir acesso de leitura à pasta de timers do Relógio. Abra-a, dê ao Lumrik acesso de leitura e depois volte.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Volume and brightness</source>
        <translation>Volume e brilho</translation>
    </message>
    <message>
        <source>Show the level while you change it</source>
        <translation>Mostrar o nível enquanto você o altera</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Show the battery level when you connect the charger</source>
        <translation>Mostrar o nível da bateria quando você conecta o carregador</translation>
    </message>
    <message>
        <source>Battery alerts</source>
        <translation>Alertas de bateria</translation>
    </message>
    <message>
        <source>Shown as a notification under the notch, with your notification sound.</source>
        <translation>Aparecem como notificação abaixo do notch, com seu som de notificação.</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Carregador desconectado</translation>
    </message>
    <message>
        <source>When your computer starts running on battery</source>
        <translation>Quando seu computador passa a usar a bateria</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Fully charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>When the battery is full while connected</source>
        <translation>Quando a bateria fica cheia enquanto conectado</translation>
    </message>
    <message>
        <source>Counts down the timers written to %1</source>
        <translation>Faz a contagem regressiva dos timers gravados em %1</translation>
    </message>
    <message>
        <source>Lumrik only reads the timers in that folder.</source>
        <translation>O Lumrik só lê os timers dessa pasta.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationBannerView</name>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchNotificationDismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Dismiss notification</source>
        <translation>Dispensar notificação</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchPageStack</name>
    <message>
        <source>All modules are off</source>
        <translation>Todos os módulos estão desligados</translation>
    </message>
    <message>
        <source>Turn on a module in Settings.</source>
        <translation>Ligue um módulo nas configurações.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchSearchPanel</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>lumrik::NotchView</name>
    <message>
        <source>Could not read dropped files</source>
        <translation>Não foi possível ler os arquivos soltos</translation>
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
        <translation>Aparecem no notch ou abaixo dele quando acontecem. Alertas de preço e lembretes de reunião são ajustados em Alertas de preço e Calendário.</translation>
    </message>
</context>
<context>
    <name>lumrik::NotificationSettingsGroup</name>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Notification sound</source>
        <translation>Som de notificação</translation>
    </message>
    <message>
        <source>Plays when a notification appears</source>
        <translation>Toca quando uma notificação aparece</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Test notification</source>
        <translation>Notificação de teste</translation>
    </message>
    <message>
        <source>Shows a sample banner under the notch, with its sound</source>
        <translation>Mostra um banner de exemplo abaixo do notch, com seu som</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. It stays quiet when event sounds are off.</source>
        <translation>Alertas de preço e lembretes de reunião aparecem abaixo do notch. O som segue o volume dos sons de eventos do seu ambiente de trabalho. Ele fica em silêncio quando esses sons estão desligados.</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders appear under the notch. The sound follows your desktop&apos;s event sound volume. Event sounds are off in your desktop&apos;s sound settings, so it stays silent.</source>
        <translation>Alertas de preço e lembretes de reunião aparecem abaixo do notch. O som segue o volume dos sons de eventos do seu ambiente de trabalho. Os sons de eventos estão desligados nas configurações de som, então ele fica em silêncio.</translation>
    </message>
    <message>
        <source>This is a Lumrik notification</source>
        <translation>Esta é uma notificação do Lumrik</translation>
    </message>
    <message>
        <source>Price alerts and meeting reminders look like this</source>
        <translation>Alertas de preço e lembretes de reunião ficam assim</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Skip Face Unlock</source>
        <translation>Pular o desbloqueio facial</translation>
    </message>
    <message>
        <source>Start Using Lumrik</source>
        <translation>Começar a usar o Lumrik</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingView</name>
    <message>
        <source>Skip the tour</source>
        <translation>Pular o tour</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the step&apos;s title, then which step it is (Step 2 of 5)</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Close the tour</source>
        <translation>Fechar o tour</translation>
    </message>
</context>
<context>
    <name>lumrik::OnboardingWindow</name>
    <message>
        <source>Welcome to Lumrik</source>
        <translation>Boas-vindas ao Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::PermissionGatedSwitch</name>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>lumrik::PersonalizePage</name>
    <message>
        <source>Make it yours</source>
        <translation>Deixe do seu jeito</translation>
    </message>
    <message>
        <source>Pick what lives in your notch. You can change all of this later in Settings.</source>
        <translation>Escolha o que fica no seu notch. Você pode mudar tudo isso depois em Configurações.</translation>
    </message>
    <message>
        <source>Coins you follow</source>
        <translation>Moedas que você segue</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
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
        <translation>Ícone da bandeja</translation>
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
        <translation>Criar um alerta de preço</translation>
    </message>
    <message>
        <source>Price alerts, %1 active</source>
        <translation>Alertas de preço, %1 ativos</translation>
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
        <translation>agora %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Notify once, then keep the alert as triggered</source>
        <translation>Avisar uma vez e manter o alerta como disparado</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Notify every time the price crosses the target, at most once an hour</source>
        <translation>Avisar sempre que o preço cruzar o alvo, no máximo uma vez por hora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Target price</source>
        <translation>Preço-alvo</translation>
    </message>
    <message>
        <source>Set alert</source>
        <translation>Criar alerta</translation>
    </message>
    <message>
        <source>Notifications are off, so alerts show under the notch only.</source>
        <translation>As notificações estão desligadas, então os alertas aparecem só abaixo do notch.</translation>
    </message>
    <message>
        <source>Re-arm alert</source>
        <translation>Reativar alerta</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Excluir alerta</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repete</translation>
    </message>
</context>
<context>
    <name>lumrik::PrivacyPage</name>
    <message>
        <source>Headphones &amp; Bluetooth</source>
        <translation>Fones e Bluetooth</translation>
    </message>
    <message>
        <source>To show your headphones and speakers, with their battery, when they connect.</source>
        <translation>Para mostrar seus fones e alto-falantes, com a bateria deles, quando se conectam.</translation>
    </message>
    <message>
        <source>Download banners</source>
        <translation>Banners de download</translation>
    </message>
    <message>
        <source>To say when a download finishes. Only new files’ name, size and preview are read.</source>
        <translation>Para avisar quando um download termina. Só o nome, o tamanho e a prévia dos arquivos novos são lidos.</translation>
    </message>
    <message>
        <source>Waiting for an answer</source>
        <translation>Aguardando uma resposta</translation>
    </message>
    <message>
        <source>Private by design</source>
        <translation>Privacidade desde a concepção</translation>
    </message>
    <message>
        <source>Prices, music and your notch work without any permission.</source>
        <translation>Preços, música e seu notch funcionam sem nenhuma permissão.</translation>
    </message>
    <message>
        <source>Asked only when needed</source>
        <translation>Permissões só quando necessárias</translation>
    </message>
    <message>
        <source>Turn on Face Unlock, the window switcher or a price alert and Lumrik first says why it needs a permission.</source>
        <translation>Ao ligar o desbloqueio facial, o alternador de janelas ou um alerta de preço, o Lumrik primeiro explica por que precisa de uma permissão.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Fica neste computador</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer. Prices are public market data, fetched with no account.</source>
        <translation>Seus arquivos, músicas, calendário e câmera ficam neste computador. Os preços são dados públicos de mercado, obtidos sem nenhuma conta.</translation>
    </message>
    <message>
        <source>A few permissions</source>
        <translation>Algumas permissões</translation>
    </message>
    <message>
        <source>Prices, music and your notch need none. These features are on, and need your OK to work.</source>
        <translation>Preços, música e seu notch não precisam de nenhuma. Estes recursos estão ligados e precisam do seu OK para funcionar.</translation>
    </message>
    <message>
        <source>Your files, music, calendar and camera stay on this computer</source>
        <translation>Seus arquivos, músicas, calendário e câmera ficam neste computador</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Compartilhar contagens de uso anônimas</translation>
    </message>
    <message>
        <source>A few counts, such as which of these pages were seen, help improve Lumrik. Nothing you read, play or type is in them.</source>
        <translation>Algumas contagens, como quais destas páginas foram vistas, ajudam a melhorar o Lumrik. Nada do que você lê, toca ou digita está nelas.</translation>
    </message>
    <message>
        <source>Settings › Privacy shows every permission, and where to change it.</source>
        <translation>Configurações › Privacidade mostra todas as permissões e onde mudá-las.</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Off for now</source>
        <translation>Desligado por enquanto</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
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
        <translation>Se você pular uma permissão aqui, ela fica desativada até você ativá-la em Configurações › Privacidade, que mostra todas as permissões.</translation>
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
        <translation>Posição da reprodução</translation>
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
        <translation>Bloqueando a tela…</translation>
    </message>
    <message>
        <source>Going to sleep…</source>
        <translation>Suspendendo…</translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and sleeping…</source>
        <translation>
            <numerusform>Encerrando %n app e suspendendo…</numerusform>
            <numerusform>Encerrando %n apps e suspendendo…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps and locking…</source>
        <translation>
            <numerusform>Encerrando %n app e bloqueando…</numerusform>
            <numerusform>Encerrando %n apps e bloqueando…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quitting %n apps…</source>
        <translation>
            <numerusform>Encerrando %n app…</numerusform>
            <numerusform>Encerrando %n apps…</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>Bloquear a tela</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message numerus="yes">
        <source>In %n s. Press %1 to go now</source>
        <translation>
            <numerusform>Em %n s. Pressione %1 para seguir agora</numerusform>
            <numerusform>Em %n s. Pressione %1 para seguir agora</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2 left…</source>
        <extracomment>Applications still open of those asked to quit, e.g. &quot;2 of 3 left…&quot;</extracomment>
        <translation>Faltam %1 de %2…</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>um app</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Aguardando %1</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for %1 and %n more</source>
        <translation>
            <numerusform>Aguardando %1 e mais %n</numerusform>
            <numerusform>Aguardando %1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be asking to save. Nothing is force-quit</source>
        <translation>Talvez esteja pedindo para salvar. Nada é encerrado à força</translation>
    </message>
    <message>
        <source>Sleep anyway</source>
        <translation>Suspender mesmo assim</translation>
    </message>
    <message>
        <source>Lock anyway</source>
        <translation>Bloquear mesmo assim</translation>
    </message>
    <message>
        <source>No apps to quit</source>
        <translation>Nenhum app para encerrar</translation>
    </message>
    <message>
        <source>The file manager, Lumrik and the apps you keep open stay</source>
        <translation>O gerenciador de arquivos, o Lumrik e os apps que você mantém abertos continuam</translation>
    </message>
    <message numerus="yes">
        <source>Quit %n apps</source>
        <translation>
            <numerusform>%n app encerrado</numerusform>
            <numerusform>%n apps encerrados</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer did not go to sleep</source>
        <translation>O computador não entrou em suspensão</translation>
    </message>
    <message>
        <source>The system refused to suspend. Use your desktop&apos;s own Suspend</source>
        <translation>O sistema recusou a suspensão. Use a opção Suspender da sua área de trabalho</translation>
    </message>
</context>
<context>
    <name>lumrik::QuitAllSettingsGroup</name>
    <message>
        <source>Quit All &amp; Sleep</source>
        <translation>Encerrar tudo e suspender</translation>
    </message>
    <message>
        <source>Apps are asked to quit as with their close button: one asking to save keeps the computer awake until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file manager and Lumrik always stay open.</source>
        <translation>Os apps recebem um pedido para encerrar, como pelo botão de fechar: um app que pede para salvar mantém o computador ativo até você responder, e nada é encerrado à força. Feche o banner para continuar ativo. O gerenciador de arquivos e o Lumrik sempre continuam abertos.</translation>
    </message>
    <message>
        <source>Quit every open app with one shortcut, then put the computer to sleep</source>
        <translation>Encerre todos os apps abertos com um atalho e depois suspenda o computador</translation>
    </message>
    <message>
        <source>Once every app has quit, the computer sleeps</source>
        <translation>Quando todos os apps forem encerrados, o computador suspende</translation>
    </message>
    <message>
        <source>The display sleeps and the screen locks, while downloads and music keep going</source>
        <translation>A tela apaga e é bloqueada, enquanto downloads e música continuam</translation>
    </message>
    <message>
        <source>Just quit the apps</source>
        <translation>Só encerrar os apps</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Press it again during the countdown to skip it</source>
        <translation>Pressione-o de novo durante a contagem regressiva para pulá-la</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Depois de encerrar</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>No other app is running</source>
        <translation>Nenhum outro app está em execução</translation>
    </message>
    <message>
        <source>Add a running app</source>
        <translation>Adicionar um app em execução</translation>
    </message>
    <message>
        <source>Keep open</source>
        <translation>Manter abertos</translation>
    </message>
    <message>
        <source>Apps listed here are left running</source>
        <translation>Os apps desta lista continuam em execução</translation>
    </message>
    <message>
        <source>Quit %1 too</source>
        <translation>Encerrar %1 também</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentColorsStrip</name>
    <message>
        <source>Recent Colors</source>
        <translation>Cores recentes</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
</context>
<context>
    <name>lumrik::RecentPairChip</name>
    <message>
        <source>Recent pair: %1 to %2</source>
        <translation>Par recente: %1 para %2</translation>
    </message>
</context>
<context>
    <name>lumrik::RemoteNoticeSettingsGroup</name>
    <message>
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update recommended</source>
        <translation>Atualização recomendada</translation>
    </message>
    <message>
        <source>This version of Lumrik is out of date. Updating brings the latest fixes.</source>
        <translation>Esta versão do Lumrik está desatualizada. Atualizar traz as correções mais recentes.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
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
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>lumrik::SettingsWindow</name>
    <message>
        <source>Lumrik Settings</source>
        <translation>Configurações do Lumrik</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchView</name>
    <message>
        <source>Share your notch</source>
        <translation>Compartilhe seu notch</translation>
    </message>
    <message>
        <source>A picture of your notch for X, or anywhere else.</source>
        <translation>Uma imagem do seu notch para o X ou qualquer outro lugar.</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Show the song playing now</source>
        <translation>Mostrar a música que está tocando</translation>
    </message>
    <message>
        <source>Post on X</source>
        <translation>Postar no X</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>The card shows the song playing now. Everything else on it is public market prices or samples.</source>
        <translation>O cartão mostra a música que está tocando agora. Todo o resto nele são cotações públicas de mercado ou exemplos.</translation>
    </message>
    <message>
        <source>Only public market prices and samples are on the card: Calendar and Music show a made-up day and song.</source>
        <translation>O cartão só tem cotações públicas de mercado e exemplos: Calendário e Música mostram um dia e uma música inventados.</translation>
    </message>
    <message>
        <source>Save the card</source>
        <translation>Salvar o cartão</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page</source>
        <translation>Prévia do cartão: o notch na página %1</translation>
    </message>
    <message>
        <source>Preview of the card: the notch on its %1 page, with %2</source>
        <translation>Prévia do cartão: o notch na página %1, com %2</translation>
    </message>
    <message>
        <source>Image copied — paste it into your post (Ctrl+V).</source>
        <translation>Imagem copiada — cole-a no seu post (Ctrl+V).</translation>
    </message>
    <message>
        <source>Image copied.</source>
        <translation>Imagem copiada.</translation>
    </message>
    <message>
        <source>Image saved.</source>
        <translation>Imagem salva.</translation>
    </message>
    <message>
        <source>The image couldn’t be made. Try again.</source>
        <translation>Não foi possível criar a imagem. Tente de novo.</translation>
    </message>
    <message>
        <source>Not copied. Try the copy again.</source>
        <translation>Não copiado. Copie de novo.</translation>
    </message>
</context>
<context>
    <name>lumrik::ShareNotchWindow</name>
    <message>
        <source>Share Your Notch</source>
        <translation>Compartilhe seu notch</translation>
    </message>
</context>
<context>
    <name>lumrik::StockHeroBand</name>
    <message>
        <source>Chart is offline</source>
        <translation>O gráfico está offline</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Price chart</source>
        <translation>Gráfico de preço</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksPageView</name>
    <message>
        <source>Stocks</source>
        <translation>Ações</translation>
    </message>
</context>
<context>
    <name>lumrik::StocksSettingsContent</name>
    <message>
        <source>Your stocks</source>
        <translation>Suas ações</translation>
    </message>
    <message>
        <source>Search stocks</source>
        <translation>Buscar ações</translation>
    </message>
    <message>
        <source>Add by name or symbol, like Apple or 0700.HK</source>
        <translation>Adicione por nome ou símbolo, como Apple ou 0700.HK</translation>
    </message>
    <message>
        <source>Stocks in the closed notch</source>
        <translation>Ações no notch fechado</translation>
    </message>
    <message>
        <source>Stocks join the coins in the closed notch’s rotation.</source>
        <translation>As ações entram no rodízio das moedas no notch fechado.</translation>
    </message>
    <message>
        <source>Stock prices in the closed notch</source>
        <translation>Cotações de ações no notch fechado</translation>
    </message>
    <message>
        <source>A stock and its change in the closed notch</source>
        <translation>Uma ação e sua variação no notch fechado</translation>
    </message>
    <message>
        <source>Stock market data</source>
        <translation>Dados da bolsa</translation>
    </message>
    <message>
        <source>Prices come from Yahoo Finance, asked by this computer, with Lumrik’s price service as backup; they update only while a stock’s market is open. Most markets outside the US are about 15 minutes behind. The last prices are kept on this computer, so they show offline.</source>
        <translation>As cotações vêm do Yahoo Finance, consultado por este computador, com o serviço de cotações do Lumrik como reserva; elas só são atualizadas enquanto a bolsa da ação está aberta. A maioria das bolsas fora dos EUA tem cerca de 15 minutos de atraso. As últimas cotações ficam neste computador, então aparecem mesmo offline.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de atualização</translation>
    </message>
    <message>
        <source>How often to update open markets, and check stock alerts</source>
        <translation>Com que frequência atualizar bolsas abertas e verificar alertas de ações</translation>
    </message>
    <message>
        <source>Stock alerts</source>
        <translation>Alertas de ações</translation>
    </message>
    <message>
        <source>Set an alert with the bell on a stock’s page. Alerts follow the Price alerts switch on the Price Alerts page.</source>
        <translation>Crie um alerta com o sino na página de uma ação. Os alertas seguem a chave Alertas de preço da página Alertas de preço.</translation>
    </message>
    <message>
        <source>No stocks yet</source>
        <translation>Nenhuma ação ainda</translation>
    </message>
    <message>
        <source>Search below to add one.</source>
        <translation>Busque abaixo para adicionar uma.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>Mover %1 para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>Mover %1 para baixo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Your list is full</source>
        <translation>Sua lista está cheia</translation>
    </message>
    <message>
        <source>Remove a stock to add another.</source>
        <translation>Remova uma ação para adicionar outra.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Search isn’t available right now</source>
        <translation>A busca não está disponível agora</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhuma correspondência</translation>
    </message>
    <message>
        <source>Followed</source>
        <translation>Seguindo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>No stock alerts</source>
        <translation>Nenhum alerta de ação</translation>
    </message>
    <message>
        <source>Get told when a stock crosses a price</source>
        <translation>Seja avisado quando uma ação cruzar um preço</translation>
    </message>
    <message>
        <source>Alert on</source>
        <translation>Alerta em</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation>Excluir alerta</translation>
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
        <translation>Intervalo de atualização de ações</translation>
    </message>
</context>
<context>
    <name>lumrik::TimeRangeSelector</name>
    <message>
        <source>Chart range</source>
        <translation>Período do gráfico</translation>
    </message>
</context>
<context>
    <name>lumrik::TopNavigationBar</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
</context>
<context>
    <name>lumrik::TrayFileTile</name>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Opens the file</source>
        <translation>Abre o arquivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Converter para</translation>
    </message>
    <message>
        <source>Remove from Tray</source>
        <translation>Remover da bandeja</translation>
    </message>
    <message>
        <source>Clear Tray</source>
        <translation>Limpar bandeja</translation>
    </message>
    <message>
        <source>Took too long</source>
        <translation>Demorou demais</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Grande demais</translation>
    </message>
    <message>
        <source>Not converted: the document has more than %1 pages.</source>
        <translation>Não convertido: o documento tem mais de %1 páginas.</translation>
    </message>
    <message>
        <source>Conversion stopped: it took longer than an hour.</source>
        <translation>Conversão interrompida: levou mais de uma hora.</translation>
    </message>
    <message>
        <source>Conversion stopped: the result would take too much disk space.</source>
        <translation>Conversão interrompida: o resultado ocuparia espaço em disco demais.</translation>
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
        <translation>Pré-visualização</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistCoinRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistReorderList</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover para o topo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Remove from Watchlist</source>
        <translation>Remover da lista de observação</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSearchRow</name>
    <message>
        <source>Already in your watchlist</source>
        <translation>Já está na sua lista de observação</translation>
    </message>
    <message>
        <source>Add to watchlist</source>
        <translation>Adicionar à lista de observação</translation>
    </message>
    <message>
        <source>, in watchlist</source>
        <translation>, na lista de observação</translation>
    </message>
</context>
<context>
    <name>lumrik::WatchlistSettingsGroup</name>
    <message>
        <source>No coins yet. Add one below to see it in your notch.</source>
        <translation>Nenhuma moeda ainda. Adicione uma abaixo para vê-la no seu notch.</translation>
    </message>
    <message>
        <source>WATCHLIST</source>
        <translation>LISTA DE OBSERVAÇÃO</translation>
    </message>
    <message>
        <source>Watchlist</source>
        <translation>Lista de observação</translation>
    </message>
    <message>
        <source>Add coin</source>
        <translation>Adicionar moeda</translation>
    </message>
    <message>
        <source>Drag coins to reorder them. Search finds coins on major exchanges and tokens on decentralized exchanges.</source>
        <translation>Arraste as moedas para reordená-las. A busca encontra moedas nas grandes corretoras e tokens em corretoras descentralizadas.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 coins</source>
        <translation>%1 de %2 moedas</translation>
    </message>
    <message>
        <source>Watchlist is full</source>
        <translation>A lista de observação está cheia</translation>
    </message>
    <message>
        <source>Add coin by name or symbol</source>
        <translation>Adicionar moeda por nome ou símbolo</translation>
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
        <translation>Boas-vindas ao Lumrik</translation>
    </message>
    <message>
        <source>Your notch finally has a job: crypto, stocks and your music, one hover away.</source>
        <translation>Seu notch finalmente tem uma função: cripto, ações e sua música, é só passar o ponteiro.</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Mercados</translation>
    </message>
    <message>
        <source>Prices and a 1-day chart for the coins and stocks you follow.</source>
        <translation>Preços e um gráfico de 1 dia das moedas e ações que você segue.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Artwork and controls for whatever is playing.</source>
        <translation>Capa e controles para o que estiver tocando.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Currencies and your coins, converted in one hover.</source>
        <translation>Moedas do mundo e suas criptos, convertidas só passando o ponteiro.</translation>
    </message>
</context>
</TS>
