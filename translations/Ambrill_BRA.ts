<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;Sobre o Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Status...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Conecte o dispositivo %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>Pronto para transferir para %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Procurando o iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Nenhum iPod foi encontrado.
Conecte seu iPod e aguarde até que a unidade dele seja montada.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>O software Zune não foi encontrado.
Baixe e instale o software Zune primeiro.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Nenhum arquivo selecionado para transferir para %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Nenhum arquivo foi transferido.
A conexão pode ter sido perdida.
Tente transferir novamente e verifique o resultado.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Arquivos transferidos com sucesso: %1.
%2
Você pode transferir os arquivos restantes mais tarde.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Todos os arquivos foram transferidos com sucesso.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Agora você pode desconectar o PSP. Divirta-se!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Não há espaço livre suficiente em %s.
Exclua alguns arquivos de %s ou transfira menos arquivos.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Remova o iPod com segurança antes de desconectá-lo.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Conecte o Zune ao PC e sincronize-o com o software Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Tem certeza de que deseja excluir os arquivos?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Transferência concluída.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>Não foi possível remover o PSP com segurança: a unidade está ocupada ou o serviço de discos do sistema (udisks2) não está acessível.
Ejete-o no gerenciador de arquivos antes de desconectá-lo.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Erro ao abrir</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>O tipo de arquivo (%1) não é compatível com %2.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Erro ao abrir o arquivo %1 em %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>A conexão com %1 foi perdida.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>A transferência foi cancelada.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Erro de arquivo.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Erro de arquivo: %1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>O Ambrosk é desenvolvido e publicado pela Orvex Software. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>O Ambrosk é desenvolvido e publicado pela Tamsel Media. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Colocar os arquivos selecionados na fila</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Tirar os arquivos selecionados da fila</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Enviar os arquivos da fila para seus dispositivos</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Parar a transferência</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Arquivos a enviar</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Arquivos na fila e arquivos no dispositivo</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Dispositivos de destino</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Arquivos adicionados de %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Não adicionado: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Não enviado (cancelado)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Não enviado</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Ignorado: já existe um arquivo com este nome no dispositivo.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Transferência interrompida.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Fora da fila</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>No dispositivo</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Não foi possível abrir um navegador. A página está em:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Arquivos transferidos com sucesso</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Arquivos não transferidos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Arquivos transferidos com sucesso</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Arquivos não transferidos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Dispositivos de destino</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Nenhum arquivo foi transferido: já existem arquivos com esses nomes no dispositivo.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Tamanho da transferência</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>Unidade do PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Tamanho da transferência</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>Não é possível ler o banco de dados do iPod.
Nada é enviado ao iPod, e o banco de dados dele permanece como está.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>O iPod não pode ser usado sem a libgpod.
Instale o pacote libgpod4.</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod:</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Iniciar o software Zune ao concluir a transferência</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Os arquivos vão para a biblioteca do software Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Iniciar o software Zune ao concluir a transferência</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>Arquivos neste computador.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Uma pasta local não recebe transferências. Inicie o Ambrill a partir de uma tarefa para transferir arquivos para um dispositivo.</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configurações</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Se já existir um arquivo com o mesmo nome durante a transferência</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Se já existir um arquivo com o mesmo nome durante a transferência</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Ao concluir a transferência</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Manter o iPod conectado</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Remover o iPod com segurança</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Ao concluir a transferência</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Manter o iPod conectado</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Remover o iPod com segurança</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Ao concluir a transferência</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Remover o dispositivo USB com segurança</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Manter o dispositivo USB conectado</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Ao concluir a transferência</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Remover o dispositivo USB com segurança</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Manter o dispositivo USB conectado</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Como adicionar arquivos à biblioteca do Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Não copiar (adicionar a pasta de saída do Tamsel às pastas monitoradas pelo Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Copiar os arquivos para uma pasta existente monitorada pelo Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Como adicionar arquivos à biblioteca do Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Não copiar (adicionar a pasta de saída do Tamsel às pastas monitoradas pelo Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Não copiar (adicionar a pasta de saída do Orvex às pastas monitoradas pelo Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Copiar os arquivos para uma pasta existente monitorada pelo Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Baixe e instale o software Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Players portáteis (MTP): os arquivos vão para a pasta de vídeos do player.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Players portáteis (MTP): os arquivos vão para a pasta de vídeos do player.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Outra transferência (processo %1) está trabalhando nos arquivos da fila. Inicie o Ambrosk novamente quando ela terminar.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Enviar estes arquivos para qual dispositivo?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (pronto)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (não conectado)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (o perfil não pode ser lido)</translation>
    </message>
</context>
</TS>
